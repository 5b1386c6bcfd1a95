#pragma once
#include <cstdint>
#include <array>
#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/ColliderRole.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Behaviour;
class Rigidbody;
struct LifeBlock;

/// The Bullet state the physics world keeps for one collider.
struct ColliderProxy {
    ColliderProxy();
    ~ColliderProxy();
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    bool registered = false;  // enabled on an active object
    ColliderRole role = ColliderRole::None;
    Rigidbody* body = nullptr;  // attached rigid body, if any
    // Collider::attachedRigidbody as of these versions of the world's hierarchy and the physics world's
    // registrations (it changes only with them).
    Rigidbody* attached = nullptr;
    uint64_t attachedHierarchy = ~uint64_t{0};
    uint64_t attachedRegistration = ~uint64_t{0};
    std::unique_ptr<btCollisionShape> shape;   // at the object's world scale, centred on the collider centre
    std::unique_ptr<btCollisionObject> object;  // the standalone object of a static or trigger collider
    Vector3 shapeScale{0, 0, 0};
    uint64_t shapeRevision = 1;  // bumped by every change of the collider's own parameters
    uint64_t builtRevision = 0;
    uint64_t poseStamp = ~uint64_t{0};  // pose stamp of the last pose written to the standalone object
    uint64_t partStamp = 0;             // of a compound part: its pose under the body and shape, as built
    bool inCompound = false;            // of a compound part: its shape is in the body's compound
    bool pushPending = false;           // of a standalone collider: its pose or shape may have changed
    bool boxStale = false;              // of a trigger: its broadphase box lags behind its pose
    bool frameStale = false;            // of a trigger: its object's frame lags behind its pose
    // Of a trigger riding a body: its shape's frame in the body's frame (basis rows, then origin), as of
    // the body, the part stamp and the body's world scale it was worked out at.
    std::array<float, 12> riderFrame{};
    const Rigidbody* riderBody = nullptr;
    uint64_t riderStamp = 0;
    Vector3 riderScale{0, 0, 0};

    // What the trigger overlap tests saw of this collider at the last trigger step it took part in: a
    // pair whose two sides look the same as one step before keeps that step's result.
    struct Seen {
        std::array<float, 12> frame{};  // world frame of the shape: basis rows, then origin
        uint64_t shapeRevision = 0;
        Vector3 shapeScale{0, 0, 0};
        const Rigidbody* body = nullptr;
        int layer = 0;
        bool listening = false;  // which pairs are tested depends on it as well
        bool operator==(const Seen&) const = default;
    };
    Seen seen;
    uint64_t seenStep = 0;  // trigger step of `seen`; 0: never
    bool unmoved = false;   // at seenStep, it looked as it did one step before
    // For a trigger: the instance ids of the colliders it touched at touchingStep, ascending: every
    // solid one, and the triggers created after it (a pair of triggers is tested by the earlier one).
    std::vector<int64_t> touching;
    uint64_t touchingStep = 0;

    // At the current trigger step: its object has a behaviour that wants trigger messages (see
    // TriggerTracker::NoteListening). Pairs where neither side listens are not tested.
    bool listening = false;

    // For trigger messages: the behaviours of the collider's object whose type overrides a trigger
    // message, in the object's order, as listed when the object had `seenCount` components, the last
    // being `lastSeen` (held, so that its block never stands for another component).
    struct Receiver {
        LifeBlock* life;
        Behaviour* behaviour;
    };
    std::vector<Receiver> receivers;
    std::shared_ptr<LifeBlock> lastSeen;
    size_t seenCount = 0;
};

}  // namespace engine
