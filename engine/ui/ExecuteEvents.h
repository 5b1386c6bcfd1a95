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

    /// Calls every live handler of kind H on the target; true if there was one. Components added by a
    /// handler wait for the next event; none are removed before the end of the frame.
    template <class H>
    static bool Execute(GameObject* target, PointerEventData& data, Method<H> method) {
        if (!target || !target->activeInHierarchy()) return false;
        bool handled = false;
        const size_t count = target->components().size();
        for (size_t i = 0; i < count && i < target->components().size(); ++i)
            if (H* handler = LiveHandler<H>(*target->components()[i])) {
                (handler->*method)(data);
                handled = true;
            }
        return handled;
    }

    /// The first object from `from` up to the root with a live handler of kind H, or none.
    template <class H>
    static GameObject* GetEventHandler(GameObject* from) {
        for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent())
            if (HasHandler<H>(*t->gameObject())) return t->gameObject();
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
    static H* LiveHandler(Component& component) {
        H* handler = ComponentCast<H>(&component);
        if (!handler || component.destroyPending()) return nullptr;
        const Behaviour* behaviour = component.AsBehaviour();
        return !behaviour || behaviour->enabled() ? handler : nullptr;
    }
    template <class H>
    static bool HasHandler(const GameObject& object) {
        if (!object.activeInHierarchy()) return false;
        for (const auto& component : object.components())
            if (LiveHandler<H>(*component)) return true;
        return false;
    }
};

}  // namespace engine
