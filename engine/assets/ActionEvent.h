#pragma once
#include <string>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

/// A call bound in a scene or prefab file: the method `method` of the component of type `type` on
/// the object `target` (a method the type registered for binding).
struct PersistentCall {
    Ref<GameObject> target;
    std::string type;
    std::string method;

    static void Describe(TypeBuilder<PersistentCall>& type);
};

/// An argument-less event whose listeners come both from files (persistent calls, run first, in file
/// order) and from code (AddListener). A persistent call whose target died is skipped; one that names
/// an unknown type or method logs an error.
class ActionEvent : public Event<> {
public:
    std::vector<PersistentCall> persistentCalls;
    void Invoke();

    static void Describe(TypeBuilder<ActionEvent>& type);
};

}  // namespace engine
