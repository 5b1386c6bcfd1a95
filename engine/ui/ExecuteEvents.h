#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

/// Sends a pointer event to the handlers on an object, or to the nearest object up the hierarchy that
/// has one. Behaviours take events only while active and enabled.
class ExecuteEvents {
public:
    template <class H>
    using Method = void (H::*)(PointerEventData&);

    /// Calls every live handler of kind H on the target; true if there was one.
    template <class H>
    static bool Execute(GameObject* target, PointerEventData& data, Method<H> method) {
        if (!target) return false;
        const std::vector<H*> handlers = HandlersOn<H>(*target);
        for (H* handler : handlers) (handler->*method)(data);
        return !handlers.empty();
    }

    /// The first object from `from` up to the root with a live handler of kind H, or none.
    template <class H>
    static GameObject* GetEventHandler(GameObject* from) {
        for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent())
            if (!HandlersOn<H>(*t->gameObject()).empty()) return t->gameObject();
        return nullptr;
    }

    /// Executes on the first handler up the hierarchy and returns its object (none if nobody handled it).
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* from, PointerEventData& data, Method<H> method) {
        GameObject* handler = GetEventHandler<H>(from);
        Execute<H>(handler, data, method);
        return handler;
    }

private:
    template <class H>
    static std::vector<H*> HandlersOn(const GameObject& object) {
        std::vector<H*> out;
        if (!object.activeInHierarchy()) return out;
        for (const auto& component : object.components()) {
            auto* handler = dynamic_cast<H*>(component.get());
            const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
            if (handler && !component->destroyPending() && (!behaviour || behaviour->enabled())) out.push_back(handler);
        }
        return out;
    }
};

}  // namespace engine
