#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;

/// The Bullet state the physics world keeps for one rigid body.
struct BodyProxy {
    BodyProxy();
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    bool registered = false;
    bool inWorld = false;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> parts;  // solid colliders of the compound, in creation order
    std::vector<Collider*> riders; // trigger colliders under the body, in creation order
    bool nested = false;           // under another body
    size_t builtParts = 0;          // the first this many parts are in the compound as they are
    bool partsChanged = false;      // a part moved, changed or left: the compound is built anew
    Vector3 scale{0, 0, 0};               // world scale the compound was built at
    Vector3 builtOrigin{0, 0, 0};         // world pose of the body the compound was built at
    Quaternion builtRotation{1, 0, 0, 0};
    uint64_t poseStamp = ~uint64_t{0};   // pose stamp of the transform when we last wrote or read it
    Vector3 worldScale{0, 0, 0};          // the transform's world scale at pose stamp worldScaleStamp
    uint64_t worldScaleStamp = 0;
    bool worldScaleKnown = false;
    int depth = 0;                        // in the hierarchy: parents are written back first
    bool listening = false;  // at the current trigger step: one of its parts listens (ColliderProxy::listening)

    // Waiting for the next step.
    Vector3 acceleration{0, 0, 0};    // Force / mass + Acceleration
    Vector3 velocityChange{0, 0, 0};  // Impulse / mass + VelocityChange
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    bool moved = false;  // a Move* was applied this step: write the pose back even when kinematic
};

}  // namespace engine
