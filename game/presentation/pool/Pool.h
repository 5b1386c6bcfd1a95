#pragma once
#include <map>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "game/bootstrap/SceneSingleton.h"
#include "game/presentation/pool/IPoolable.h"

/// A pool of reusable components by type code. Members put away with Add wait, oldest first, for Get;
/// when none fits, Get copies a template. The pool never shrinks.
class Pool : public SceneSingleton<Pool> {
public:
    std::vector<engine::Ref<engine::Component>> IPullablePrefabs;  // templates
    /// Members put away, per type, oldest first (components; a destroyed one counts as none).
    std::map<UnitType, std::vector<engine::Ref<engine::Component>>> pullableLists;

    /// Puts `unit` away (Off) and keeps it for Get; a member already put away is not kept twice.
    void Add(IPoolable* unit);

    /// The oldest member put away that is a `T` of `type`, made ready and placed under `parent` at
    /// `localscale`; else a ready copy of the first fitting template (at its own scale); else none, with the
    /// warning "prefab not found".
    template <class T>
    T* Get(UnitType type, const engine::Vector3& localscale, engine::Transform* parent) {
        if (T* member = TakeOldest<T>(type)) {
            auto& poolable = dynamic_cast<IPoolable&>(*member);
            poolable.Reset();
            Place(poolable, parent, &localscale);
            return member;
        }
        for (const engine::Ref<engine::Component>& prefab : IPullablePrefabs) {
            const T* fitting = dynamic_cast<const T*>(prefab.get());
            const auto* poolable = dynamic_cast<const IPoolable*>(fitting);
            if (!poolable || poolable->Type() != type) continue;
            T* copy = engine::Instantiate(fitting);
            auto& ready = dynamic_cast<IPoolable&>(*copy);
            ready.Reset();
            Place(ready, parent, nullptr);
            return copy;
        }
        engine::Log::Warning("prefab not found");
        return nullptr;
    }

    static void Describe(engine::TypeBuilder<Pool>& type);

private:
    template <class T>
    T* TakeOldest(UnitType type) {
        auto list = pullableLists.find(type);
        if (list == pullableLists.end()) return nullptr;
        std::erase(list->second, nullptr);  // members destroyed while put away
        for (auto it = list->second.begin(); it != list->second.end(); ++it)
            if (T* member = dynamic_cast<T*>(it->get())) {
                list->second.erase(it);
                return member;
            }
        return nullptr;
    }
    /// Re-parents a member under `parent` keeping its world position, then sets its local scale if given.
    static void Place(IPoolable& member, engine::Transform* parent, const engine::Vector3* localscale);
};
