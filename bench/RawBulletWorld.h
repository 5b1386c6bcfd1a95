#pragma once
#include <memory>
#include <vector>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace engine {
class PhysicsWorld;
}

namespace bench {

/// A plain Bullet world holding a copy of an engine physics world as it stands: the same bodies (shape,
/// mass, inertia, velocities, axis factors, gravity), the same static and trigger objects, the same
/// broadphase groups. Stepping it gives the floor under the engine: what Bullet alone spends on the
/// same world. The shapes are shared with the engine's world, which must not step meanwhile.
class RawBulletWorld {
public:
    explicit RawBulletWorld(const engine::PhysicsWorld& physics);
    ~RawBulletWorld();

    /// One simulation step of `dt` seconds, as the engine takes it (no substeps).
    void Step(float dt);
    int objectCount() const { return static_cast<int>(objects_.size()); }

private:
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

}  // namespace bench
