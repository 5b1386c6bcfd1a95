/*
 * Decides which of two transforms or components comes first in the hierarchy without building a
 * list. Both are lifted to the same depth, then climbed together until they share a parent, and
 * the order of those two siblings or roots gives the answer.
 */
#include "engine/core/HierarchyOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

int Depth(const Transform* t) {
    int depth = 0;
    for (; t->parent(); t = t->parent()) ++depth;
    return depth;
}

const Transform* Lift(const Transform* t, int levels) {
    for (; levels > 0; --levels) t = t->parent();
    return t;
}

int SceneRank(const Scene* scene) {
    // Lower ranks come first; an object without a scene gets 3 and sorts after the live,
    // persistent and template scenes.
    if (!scene) return 3;
    switch (scene->kind()) {
        case Scene::Kind::Live: return 0;
        case Scene::Kind::Persistent: return 1;
        case Scene::Kind::Templates: return 2;
    }
    return 3;
}

/// Two different roots: by scene, then by place among the scene's roots.
bool RootBefore(const Transform& a, const Transform& b) {
    const Scene* sa = a.gameObject()->scene();
    const Scene* sb = b.gameObject()->scene();
    if (sa != sb) return SceneRank(sa) < SceneRank(sb);
    if (!sa) return false;
    const auto& roots = sa->roots();
    return std::find(roots.begin(), roots.end(), a.gameObject()) < std::find(roots.begin(), roots.end(), b.gameObject());
}

/// Two different siblings under one parent.
bool SiblingBefore(const Transform& a, const Transform& b) {
    const auto& siblings = a.parent()->children();
    return std::find(siblings.begin(), siblings.end(), &a) < std::find(siblings.begin(), siblings.end(), &b);
}

}  // namespace

bool HierarchyOrder::Before(const Transform& a, const Transform& b) {
    if (&a == &b) return false;
    const int depthA = Depth(&a), depthB = Depth(&b);
    // Only the deeper one moves: with depths 3 and 1, a climbs two levels and b none.
    const Transform* x = Lift(&a, depthA - std::min(depthA, depthB));
    const Transform* y = Lift(&b, depthB - std::min(depthA, depthB));
    if (x == y) return depthA < depthB;  // one is the other's ancestor, which comes first
    // Ends at two siblings, or at two different roots, whose parents are both null and therefore
    // equal.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->parent() ? SiblingBefore(*x, *y) : RootBefore(*x, *y);
}

bool HierarchyOrder::Before(const Component& a, const Component& b) {
    if (a.gameObject() != b.gameObject()) return Before(*a.transform(), *b.transform());
    const auto& components = a.gameObject()->components();
    const auto at = [&](const Component& c) {
        return std::find_if(components.begin(), components.end(), [&](const auto& p) { return p.get() == &c; });
    };
    // Both components belong to the same object, so both searches succeed and the iterators
    // compare by position in one vector.
    return at(a) < at(b);
}

}  // namespace engine
