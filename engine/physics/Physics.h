#pragma once
#include <limits>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

/// Settings and queries of the running engine's physics world. Queries see transforms moved by code
/// at once; they test exact shapes against colliders on layers in `layerMask`.
class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = ~0;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Default (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(const Vector3& value);
    /// Whether queries with QueryTriggerInteraction::UseGlobal report triggers; default true.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    /// Colliders touching or inside the box, in collider creation order.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                                             int layerMask = kDefaultRaycastLayers,
                                             QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    /// Every hit along the ray up to maxDistance, nearest first (ties by collider creation order).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    /// The nearest hit into `hit`; false (and `hit` untouched) when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::UseGlobal);
    /// Pushes transforms moved by code to the simulation now (queries and steps do it themselves).
    static void SyncTransforms();
};

}  // namespace engine
