/*
 * Forwards settings and queries to the current PhysicsWorld and holds no state of its own, so
 * gravity and the trigger setting belong to that world. Raycast is the one query with logic here,
 * built on RaycastAll.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Physics::gravity() { return PhysicsWorld::Current().gravity(); }
void Physics::SetGravity(const Vector3& value) { PhysicsWorld::Current().SetGravity(value); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Current().SetQueriesHitTriggers(value); }

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                           int layerMask, QueryTriggerInteraction queryTriggers) {
    return PhysicsWorld::Current().OverlapBox(center, halfExtents, orientation, layerMask, queryTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction queryTriggers) {
    return PhysicsWorld::Current().RaycastAll(ray, maxDistance, layerMask, queryTriggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction queryTriggers) {
    // Collects every hit just to use one, so it costs as much as RaycastAll; a finite maxDistance
    // or a narrower layerMask limits what is gathered.
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask, queryTriggers);
    if (hits.empty()) return false;
    // Relies on RaycastAll returning the nearest hit first: with hits at 2 and 5 units, front is
    // the one at 2. Changing that order would change what this returns.
    hit = hits.front();
    return true;
}

void Physics::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

}  // namespace engine
