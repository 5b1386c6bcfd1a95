#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/CloseUpSlots.h"

namespace engine {

class World;

// How engine systems know their components
// ----------------------------------------
// No system searches the scene, per frame or per event. Instead every component kind that a system
// serves (renderers, lights, particle systems, cameras, canvases, graphics, audio sources and listeners,
// colliders) enlists while it takes part, and delists when it stops:
//
//   - The world calls Behaviour::Enlist just before OnEnable and Behaviour::Delist just after OnDisable,
//     and a destroyed behaviour always gets its OnDisable first, so a kind's registration follows
//     "enabled on an active object" exactly. (These hooks are separate from OnEnable/OnDisable, so game
//     code that overrides those on a subclass cannot break the registration.)
//   - A kind without a system object of its own (rendering, audio, interface: they exist in headless runs
//     too) overrides Enlist/Delist with EnlistAs<Kind>() / DelistAs<Kind>() (Behaviour.h); a
//     system reads ComponentRegistry<Kind>::Of(world).items(). A kind with a system object (physics) calls
//     that system instead.
//   - A new system does the same: pick the kind, override Enlist/Delist, read the registry.
//
// A registry lists its components in creation order; systems that need hierarchy order sort the few they
// draw or hit (HierarchyOrder).

/// The enabled, active components of one kind, in creation order (instance id).
///
/// Leaving only clears the component's slot, and the list closes up when it is next read (or once half
/// of it is cleared slots): a crowd of components leaving in one frame costs one pass, not a shift of
/// the list each. Newcomers are the latest created, so joining appends.
template <class T>
class ComponentRegistry {
public:
    /// The world's registry for kind T (created on first use). Defined in World.h.
    static ComponentRegistry& Of(World& world);

    void Add(T& c) {
        const size_t at = Find(c);
        if (at == ids_.size() || ids_[at] != c.GetInstanceID()) {
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), &c);
            ids_.insert(ids_.begin() + static_cast<std::ptrdiff_t>(at), c.GetInstanceID());
        } else if (!items_[at]) {
            items_[at] = &c;  // back in the slot it left
            --cleared_;
        }
        ++version_;
    }
    void Remove(T& c) {
        const size_t at = Find(c);
        if (at != ids_.size() && items_[at] == &c) {
            items_[at] = nullptr;
            if (++cleared_ * 2 > items_.size()) CloseUp();
        }
        ++version_;
    }
    const std::vector<T*>& items() const {
        if (cleared_ > 0) CloseUp();
        return items_;
    }
    bool Contains(const T& c) const {
        const size_t at = Find(c);
        return at != ids_.size() && items_[at] == &c;
    }
    /// Changes whenever a component enlists or delists.
    uint64_t version() const { return version_; }

private:
    /// The slot of c's instance id, or where it would go; cleared slots keep their ids, so this holds
    /// while the list is not closed up.
    size_t Find(const T& c) const {
        return static_cast<size_t>(std::lower_bound(ids_.begin(), ids_.end(), c.GetInstanceID()) - ids_.begin());
    }
    void CloseUp() const {
        CloseUpSlots(items_, ids_);
        cleared_ = 0;
    }
    // Closing up is not a change of what the registry holds, so the const reader may do it.
    mutable std::vector<T*> items_;    // by instance id; nullptr where a component left
    mutable std::vector<int64_t> ids_;  // the instance ids, slot for slot
    mutable size_t cleared_ = 0;
    uint64_t version_ = 0;
};

/// A small process-wide number per registered kind: registries are found by index, never by name.
class RegistrySlot {
public:
    template <class T>
    static size_t Of() {
        static const size_t slot = next_++;
        return slot;
    }

private:
    static inline std::atomic<size_t> next_{0};
};

}  // namespace engine
