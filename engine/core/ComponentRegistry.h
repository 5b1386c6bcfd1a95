#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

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
template <class T>
class ComponentRegistry {
public:
    /// The world's registry for kind T (created on first use). Defined in World.h.
    static ComponentRegistry& Of(World& world);

    void Add(T& c) {
        const auto at = Find(c);
        if (at == items_.end() || *at != &c) items_.insert(at, &c);
        ++version_;
    }
    void Remove(T& c) {
        const auto at = Find(c);
        if (at != items_.end() && *at == &c) items_.erase(at);
        ++version_;
    }
    const std::vector<T*>& items() const { return items_; }
    bool Contains(const T& c) const {
        const auto at = std::lower_bound(items_.begin(), items_.end(), &c, ByCreation);
        return at != items_.end() && *at == &c;
    }
    /// Changes whenever a component enlists or delists.
    uint64_t version() const { return version_; }

private:
    static bool ByCreation(const T* a, const T* b) { return a->GetInstanceID() < b->GetInstanceID(); }
    typename std::vector<T*>::iterator Find(const T& c) { return std::lower_bound(items_.begin(), items_.end(), &c, ByCreation); }
    std::vector<T*> items_;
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
