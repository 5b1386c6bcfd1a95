#include "bench/RawBulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"

namespace bench {

namespace {

std::unique_ptr<btCollisionObject> CopyBody(const btRigidBody& source) {
    const btScalar mass = source.getInvMass() > 0 ? 1 / source.getInvMass() : 0;
    const btVector3& inverseInertia = source.getInvInertiaDiagLocal();
    const auto invert = [](btScalar v) { return v > 0 ? 1 / v : 0; };
    const btVector3 inertia(invert(inverseInertia.x()), invert(inverseInertia.y()), invert(inverseInertia.z()));
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, const_cast<btCollisionShape*>(source.getCollisionShape()), inertia);
    info.m_startWorldTransform = source.getWorldTransform();
    auto body = std::make_unique<btRigidBody>(info);
    body->setCollisionFlags(source.getCollisionFlags());
    body->setFlags(source.getFlags());
    body->setLinearFactor(source.getLinearFactor());
    body->setAngularFactor(source.getAngularFactor());
    body->setLinearVelocity(source.getLinearVelocity());
    body->setAngularVelocity(source.getAngularVelocity());
    body->setDamping(source.getLinearDamping(), source.getAngularDamping());
    body->forceActivationState(source.getActivationState());
    body->setGravity(source.getGravity());
    return body;
}

std::unique_ptr<btCollisionObject> CopyObject(const btCollisionObject& source) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(const_cast<btCollisionShape*>(source.getCollisionShape()));
    object->setWorldTransform(source.getWorldTransform());
    object->setCollisionFlags(source.getCollisionFlags());
    return object;
}

}  // namespace

RawBulletWorld::RawBulletWorld(const engine::PhysicsWorld& physics)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get())) {
    const btDiscreteDynamicsWorld& source = physics.bulletWorld();
    world_->setGravity(source.getGravity());
    world_->setForceUpdateAllAabbs(false);
    const btCollisionObjectArray& all = source.getCollisionObjectArray();
    for (int i = 0; i < all.size(); ++i) {
        const btCollisionObject& object = *all[i];
        const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
        if (const btRigidBody* body = btRigidBody::upcast(&object)) {
            auto copy = CopyBody(*body);
            world_->addRigidBody(static_cast<btRigidBody*>(copy.get()), proxy.m_collisionFilterGroup, proxy.m_collisionFilterMask);
            objects_.push_back(std::move(copy));
        } else {
            auto copy = CopyObject(object);
            world_->addCollisionObject(copy.get(), proxy.m_collisionFilterGroup, proxy.m_collisionFilterMask);
            objects_.push_back(std::move(copy));
        }
    }
}

RawBulletWorld::~RawBulletWorld() {
    for (auto& object : objects_) world_->removeCollisionObject(object.get());
}

void RawBulletWorld::Step(float dt) { world_->stepSimulation(dt, 0); }

}  // namespace bench
