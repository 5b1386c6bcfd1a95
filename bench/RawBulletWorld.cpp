/*
 * Keeps a plain Bullet world matched to another one, so that the same step can be run on its own.
 * Follow pairs the source's objects with copies by broadphase proxy id, adds, replaces or drops
 * copies as needed and overwrites their state; Step then advances the copies alone. Copies last
 * from one Follow to the next, so Bullet's pairs and contacts carry over instead of being made
 * anew. Shapes are shared with the source, not owned, and must outlive the copies using them.
 */
#include "bench/RawBulletWorld.h"

#include <btBulletDynamicsCommon.h>

namespace bench {

namespace {

// Bullet stores inverses but setMassProps takes the plain values: an inverse mass of 0.25 goes in
// as 4. Zero, Bullet's mark for immovable, stays zero.
btScalar ReciprocalOrZero(btScalar v) { return v > 0 ? 1 / v : 0; }

void MirrorObjectState(const btCollisionObject& source, btCollisionObject& copy) {
    copy.setWorldTransform(source.getWorldTransform());
    copy.setInterpolationWorldTransform(source.getInterpolationWorldTransform());
    copy.setInterpolationLinearVelocity(source.getInterpolationLinearVelocity());
    copy.setInterpolationAngularVelocity(source.getInterpolationAngularVelocity());
    copy.setCollisionFlags(source.getCollisionFlags());
    copy.setFriction(source.getFriction());
    copy.setRestitution(source.getRestitution());
    copy.setRollingFriction(source.getRollingFriction());
    copy.setSpinningFriction(source.getSpinningFriction());
    copy.setContactProcessingThreshold(source.getContactProcessingThreshold());
    copy.setCcdMotionThreshold(source.getCcdMotionThreshold());
    copy.setCcdSweptSphereRadius(source.getCcdSweptSphereRadius());
    // Forced, because setActivationState leaves an object alone once its deactivation or
    // simulation is disabled.
    copy.forceActivationState(source.getActivationState());
    copy.setDeactivationTime(source.getDeactivationTime());
}

// Runs after MirrorObjectState, since the world inertia is derived from the pose set there. Mass
// comes before gravity, which Bullet stores as a force scaled by the mass.
void MirrorBodyState(const btRigidBody& source, btRigidBody& copy) {
    const btVector3& inverseInertia = source.getInvInertiaDiagLocal();
    copy.setMassProps(ReciprocalOrZero(source.getInvMass()),
                      btVector3(ReciprocalOrZero(inverseInertia.x()), ReciprocalOrZero(inverseInertia.y()), ReciprocalOrZero(inverseInertia.z())));
    copy.setCollisionFlags(source.getCollisionFlags());  // setMassProps files a massless body as static
    copy.setFlags(source.getFlags());
    copy.setGravity(source.getGravity());
    copy.setLinearFactor(source.getLinearFactor());
    copy.setAngularFactor(source.getAngularFactor());
    copy.setDamping(source.getLinearDamping(), source.getAngularDamping());
    copy.setSleepingThresholds(source.getLinearSleepingThreshold(), source.getAngularSleepingThreshold());
    copy.setLinearVelocity(source.getLinearVelocity());
    copy.setAngularVelocity(source.getAngularVelocity());
    // The apply calls add to what is there, so the totals start from zero.
    copy.clearForces();
    copy.applyCentralForce(source.getTotalForce());
    copy.applyTorque(source.getTotalTorque());
    copy.updateInertiaTensor();  // the world inertia follows the pose, as Bullet derives it on its own moves
}

// The body starts with zero mass and no motion state; mass and pose come from the Mirror
// functions, and the step has no motion state to write to.
std::unique_ptr<btCollisionObject> MakeMirror(const btCollisionObject& source) {
    auto* shape = const_cast<btCollisionShape*>(source.getCollisionShape());
    if (btRigidBody::upcast(&source)) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
        return std::make_unique<btRigidBody>(info);
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape);
    return object;
}

}  // namespace

// The world keeps plain pointers to the other four, so they must be built before it and outlive
// it.
RawBulletWorld::RawBulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get())) {}

// Takes the copies out while they and the world both still exist, so the world never holds a
// pointer to a destroyed object.
RawBulletWorld::~RawBulletWorld() {
    for (auto& [id, copy] : copies_) world_->removeCollisionObject(copy.object.get());
}

void RawBulletWorld::Follow(const btDiscreteDynamicsWorld& source) {
    world_->setGravity(source.getGravity());
    world_->setForceUpdateAllAabbs(source.getForceUpdateAllAabbs());
    world_->getSolverInfo() = source.getSolverInfo();
    for (auto& [id, copy] : copies_) copy.seen = false;
    const btCollisionObjectArray& all = source.getCollisionObjectArray();
    for (int i = 0; i < all.size(); ++i) {
        const btCollisionObject& object = *all[i];
        const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
        const auto at = copies_.find(proxy.m_uniqueId);
        // Shape and filter are fixed when a copy is added, so a change in any of them means a new
        // copy.
        const bool same = at != copies_.end() && at->second.shape == object.getCollisionShape() &&
                          at->second.group == proxy.m_collisionFilterGroup && at->second.mask == proxy.m_collisionFilterMask;
        if (!same) {
            if (at != copies_.end()) Remove(at->second);
            Add(object, proxy.m_uniqueId);
        }
        Copy& copy = copies_[proxy.m_uniqueId];
        copy.seen = true;
        // Needed even right after Add: adding a body can replace its gravity with the world's and
        // put a static one to sleep.
        MirrorObjectState(object, *copy.object);
        if (const btRigidBody* body = btRigidBody::upcast(&object))
            MirrorBodyState(*body, *btRigidBody::upcast(copy.object.get()));
    }
    for (auto at = copies_.begin(); at != copies_.end();) {
        if (at->second.seen) {
            // The step may skip the bounds of sleeping objects, so a copy moved by hand has its
            // broadphase box refreshed here.
            world_->updateSingleAabb(at->second.object.get());
            ++at;
        } else {
            Remove(at->second);
            at = copies_.erase(at);
        }
    }
}

void RawBulletWorld::Add(const btCollisionObject& source, int proxyId) {
    const btBroadphaseProxy& proxy = *source.getBroadphaseHandle();
    Copy copy{MakeMirror(source), source.getCollisionShape(), proxy.m_collisionFilterGroup, proxy.m_collisionFilterMask};
    // The state first: a body's flags and mass decide how the world files it.
    MirrorObjectState(source, *copy.object);
    if (const btRigidBody* body = btRigidBody::upcast(&source)) {
        btRigidBody* mirror = btRigidBody::upcast(copy.object.get());
        MirrorBodyState(*body, *mirror);
        world_->addRigidBody(mirror, copy.group, copy.mask);
    } else {
        world_->addCollisionObject(copy.object.get(), copy.group, copy.mask);
    }
    // Moving the entry leaves the object at the same address, so the pointer the world holds stays
    // valid.
    copies_[proxyId] = std::move(copy);
}

// Leaves the entry in copies_ with no object; Follow then overwrites it through Add or erases it.
void RawBulletWorld::Remove(Copy& copy) {
    world_->removeCollisionObject(copy.object.get());
    copy.object.reset();
}

// With zero substeps allowed, Bullet takes dt as one variable step: 0.02 gives a single step of
// 0.02 s, with no splitting or carried remainder.
void RawBulletWorld::Step(float dt) { world_->stepSimulation(dt, 0); }

// Null when the source is in no world, has no copy, or has changed its shape since the last
// Follow.
const btCollisionObject* RawBulletWorld::MirrorOf(const btCollisionObject& source) const {
    const btBroadphaseProxy* proxy = source.getBroadphaseHandle();
    const auto at = proxy ? copies_.find(proxy->m_uniqueId) : copies_.end();
    return at != copies_.end() && at->second.shape == source.getCollisionShape() ? at->second.object.get() : nullptr;
}

}  // namespace bench
