#pragma once
#include <memory>
#include <unordered_map>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace bench {

/// A plain Bullet world that mirrors another one (the engine's) step by step: the physics floor under
/// the engine, what Bullet alone spends on the same world.
///
/// Follow() makes it hold the same objects as the source (shapes shared, same broadphase groups and
/// collision flags) in the same state: poses, velocities, mass, inertia, axis factors, damping,
/// gravity, forces, activation, friction. Objects the source gained since are added, objects it lost or
/// re-added (a new broadphase proxy, a new shape) are dropped or added anew, as the source itself drops
/// their cached contact algorithms. Every box is brought up to date, as the engine keeps its own before
/// it steps. What the mirror keeps of its own from its last step are its pair cache and its contact
/// manifolds, which Bullet keeps from step to step in the source as well.
///
/// Since the shapes are the source's, Follow() must come before every Step() that follows a change of
/// the source, and the mirror must not step once the source's shapes are gone.
class RawBulletWorld {
public:
    RawBulletWorld();
    ~RawBulletWorld();
    RawBulletWorld(const RawBulletWorld&) = delete;
    RawBulletWorld& operator=(const RawBulletWorld&) = delete;

    /// Takes the source's objects and their state as they stand.
    void Follow(const btDiscreteDynamicsWorld& source);
    /// One simulation step of `dt` seconds, as the engine takes it (no substeps).
    void Step(float dt);
    int objectCount() const { return static_cast<int>(copies_.size()); }
    /// The mirror's copy of a source object as of the last Follow(), or null.
    const btCollisionObject* MirrorOf(const btCollisionObject& source) const;
    const btDiscreteDynamicsWorld& world() const { return *world_; }

private:
    struct Copy {
        std::unique_ptr<btCollisionObject> object;
        const btCollisionShape* shape = nullptr;
        int group = 0;
        int mask = 0;
        bool seen = false;
    };
    void Add(const btCollisionObject& source, int proxyId);
    void Remove(Copy& copy);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    // By the source's broadphase proxy id, which Bullet never gives twice: a source object removed and
    // added again (the engine does so when its shape or body changes) is a new copy.
    std::unordered_map<int, Copy> copies_;
};

}  // namespace bench
