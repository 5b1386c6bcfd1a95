#pragma once

namespace engine {

class Component;
class Transform;

/// Hierarchy order over the loaded scenes, as the hierarchy queries walk it: the active scene's roots,
/// then the persistent scene's, each depth first with a parent before its children; on one object, its
/// components in the order they were added. Comparing two costs a walk up both parent chains, with no
/// allocation, so systems can order the few registered components they draw or hit.
class HierarchyOrder {
public:
    static bool Before(const Transform& a, const Transform& b);
    static bool Before(const Component& a, const Component& b);
    /// The first of a registry's components in hierarchy order that passes `keep`, or nullptr.
    template <class T, class Keep>
    static T* First(const auto& components, Keep&& keep) {
        T* first = nullptr;
        for (T* c : components)
            if (keep(*c) && (!first || Before(*c, *first))) first = c;
        return first;
    }
};

}  // namespace engine
