#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxSweep.h"
#include "engine/physics/BulletMemory.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerTracker.h"

template <typename T>
class btAlignedObjectArray;
class btBroadphaseInterface;
struct btDbvtNode;
class btTransform;
class btCollisionDispatcher;
class btCollisionObject;
class btCompoundShape;
class btCollisionWorld;
class btVector3;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;
class World;

/// The Bullet world of one engine. Rigidbodies and colliders register themselves while they take part
/// (colliders through Behaviour::Enlist, see engine/core/ComponentRegistry.h);
/// each fixed step pushes what code moved, simulates exactly one step, writes body poses back to their
/// transforms and dispatches trigger messages. A sync looks only at what changed since the last one (the
/// world's transform change notes and new colliders), re-sorting those colliders into compounds, statics
/// and triggers; bodies coming, going or changing activation make it look at all.
class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    /// The running engine's physics world.
    static PhysicsWorld& Current();

    void FixedStep(float dt) override;

    const Vector3& gravity() const { return gravity_; }
    void SetGravity(const Vector3& value);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }

    /// Brings Bullet in line with the scene: hierarchy changes, shape changes, transforms moved by code.
    void SyncTransforms() { Sync(false); }
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                      int layerMask, QueryTriggerInteraction queryTriggers);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                       QueryTriggerInteraction queryTriggers);
    /// The Bullet world itself, read-only, for tools that compare against it (the benchmarks' raw floor).
    const btDiscreteDynamicsWorld& bulletWorld() const { return *dynamics_; }
    /// Called with the step's length right before each Bullet step, when bulletWorld() is as that step
    /// will see it (what code moved pushed, velocity changes applied): for tools that step a copy of the
    /// world beside this one. One observer at a time; an empty one stops. Nothing is called by default.
    void SetBeforeBulletStep(std::function<void(float dt)> observer) { beforeBulletStep_ = std::move(observer); }
    /// The body the collider was attached to at the last sync (cheaper than Collider::attachedRigidbody).
    static const Rigidbody* SyncedBodyOf(const Collider& c);
    /// Whether the collider listens at the current trigger step (TriggerTracker::NoteListening).
    static bool ListensNow(const Collider& c);
    /// For the trigger overlap tests of trigger step `step`: notes how the collider looks now (world
    /// frame of its shape, shape, body, layer, listening) and tells whether it looked the same at the step
    /// before.
    static bool SameAsLastStep(Collider& collider, const btTransform& frame, uint64_t step);
    Bounds BoundsOf(const Collider& collider);

    // Called by the components.
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void ConfigureBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    /// A body came into or left the active hierarchy.
    void BodyActivationChanged();
    /// A registered collider's shape parameters (or its trigger flag) changed.
    void ShapeChanged(Collider& collider);

private:
    void Sync(bool stepping);
    /// Looks again at what changed since the last sync: noted transforms' subtrees and new colliders.
    void TakeChanges();
    /// A transform at or above a registered collider or body, and the registered body on its object.
    struct Holder {
        const Transform* transform;
        const Rigidbody* body;  // the object's first Rigidbody, when it takes part; else nullptr
        // What Revisit looks at below it, listed at its first visit since the holders were made:
        // holderContents_[contentsBegin, contentsEnd).
        uint32_t contentsBegin = 0;
        uint32_t contentsEnd = 0;
        bool contentsListed = false;
    };
    /// One thing a revisit looks at: a registered collider or body on the holder's object (in the
    /// object's order), or a child transform that is a holder itself.
    struct HolderContent {
        Collider* collider;
        Rigidbody* body;
        const Transform* child;
    };
    /// Looks again at the colliders and bodies at and below a holder.
    void Revisit(Holder& holder);
    /// Whether the transform or anything below it has a registered collider or body: a subtree without
    /// one has nothing to revisit. The answer is kept until registrations or the hierarchy change.
    bool HoldsPhysics(const Transform& t);
    /// The transform's entry among the holders, or nullptr (the entries are made anew as HoldsPhysics says).
    Holder* FindHolder(const Transform& t);
    /// Makes the holders anew when registrations or the hierarchy changed since they were made.
    void RefreshHolders();
    /// Makes the holders anew, as the registrations and the hierarchy are now, and has the world watch them
    /// (and nothing else).
    void MakeHolders();
    /// The holder's contents, listed on first use (they change only when the holders are made anew).
    std::pair<uint32_t, uint32_t> ContentsOf(Holder& holder);
    Holder* HolderAt(const Transform& t);
    /// The slot of holders_ that holds the transform, or the empty one where it would go.
    size_t HolderSlot(const Transform& t) const;
    /// Puts the transform among the holders; false when it is there already.
    bool AddHolder(const Transform& t);
    static ColliderRole RoleOf(const Collider& c, const Rigidbody* body);
    /// What a compound part's place in its compound depends on: its pose under the body, and its shape.
    static uint64_t PartStamp(const Collider& c, const Rigidbody& body);
    /// The same, from the pose stamp of the part up to (not including) its body.
    static uint64_t PartStamp(const Collider& c, uint64_t poseOnBody);
    void Reassess(Collider& c);
    /// Collider::attachedRigidbody, kept until the hierarchy changes or bodies come or go.
    Rigidbody* AttachedBody(Collider& c);
    void Reassign(Collider& c, ColliderRole role, Rigidbody* body);
    void MarkPush(Collider& c);
    /// Everything again (bodies coming and going, activation changes).
    void Restructure();
    void SetRole(Collider& collider, ColliderRole role);
    void SetInWorld(Rigidbody& body, bool wanted);
    void UpdateCompound(Rigidbody& body);
    void AddPart(btCompoundShape& compound, Collider& c, const Rigidbody& body);
    void RebuildCompound(Rigidbody& body);
    void AddNewParts(Rigidbody& body);
    /// Takes a part out of its body's list and compound; the compound is built anew at the next sync.
    void DropPart(Collider& c);
    bool BuildShape(Collider& collider);
    void PushBody(Rigidbody& body, bool stepping);
    void PushStandalone(Collider& collider);
    /// Builds the collider's shape again if it changed, re-adding its standalone object.
    void RefitShape(Collider& collider);
    /// Brings the place of a trigger riding a body, on that body, up to date with its shape: it is worked
    /// out again only when something between them (`onBody`, its part stamp), its shape or the body's scale
    /// changes.
    void FitRider(Collider& trigger, uint64_t onBody);
    /// The body's world scale as of its pose stamp (which the sync has brought up to date), shared by its riders.
    static const Vector3& WorldScaleOf(Rigidbody& body);
    /// Sets the world frames of the triggers that moved since they were last placed: for a trigger riding
    /// a body, the body's simulated pose times the trigger's place on it; for any other, its object's
    /// pose. Run before anything reads those frames (the trigger tests, queries), so a step that nobody
    /// tests or queries places none.
    void PlaceTriggers();
    /// Brings the broadphase boxes of triggers moved since the last query up to date.
    void RefreshTriggerBoxes();
    void ApplyVelocityChanges(Rigidbody& body, float dt);
    void PullBodies();
    void FindTriggerPairs();
    btCollisionWorld& CollisionWorldOf(ColliderRole role);
    /// The box around everything in both broadphases.
    void WorldBox(btVector3& min, btVector3& max) const;
    bool Accepts(const Collider& collider, int layerMask, QueryTriggerInteraction queryTriggers) const;

    World& objects_;
    // First in, last out: Bullet's allocations are routed before anything is made, and kept blocks go
    // back only after everything below has been freed.
    BulletMemory::Lease bulletMemory_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    // Trigger objects live in a collision world of their own: Bullet never pairs them, and keeping them out
    // of the simulation's broadphase spares every moving trigger the search for new pairs.
    std::unique_ptr<btBroadphaseInterface> triggerBroadphase_;
    std::unique_ptr<btCollisionWorld> triggerWorld_;
    // Triggers move with their bodies at every step, but their boxes in that broadphase only serve
    // queries: they are brought up to date before a query, not at each step.
    bool triggerBoxesStale_ = false;
    bool triggerFramesStale_ = false;  // some trigger's frame lags behind its pose (PlaceTriggers)

    std::vector<Rigidbody*> bodies_;         // registered, in creation order
    std::vector<Collider*> colliders_;       // registered, in creation order
    std::vector<Collider*> standalone_;      // static and trigger colliders, in creation order
    std::vector<Collider*> triggers_;        // trigger colliders, in creation order
    std::vector<Rigidbody*> writeBackOrder_;  // bodies, parents before children
    std::vector<Collider*> arrivals_;          // registered or reshaped since the last sync
    std::vector<Collider*> takenArrivals_;
    std::vector<Collider*> pushPending_;       // standalone colliders whose pose or shape may have changed
    bool restructurePending_ = true;
    uint64_t registrationVersion_ = 0;  // bumped by every registration and removal
    uint64_t holdersHierarchy_ = ~uint64_t{0};     // the versions holders_ was made at
    uint64_t holdersRegistration_ = ~uint64_t{0};
    // Transforms at or above a registered collider or body: a table by address (a power of two of slots,
    // at most half of them used, an empty slot's transform null).
    std::vector<Holder> holders_;
    size_t holderCount_ = 0;
    std::vector<HolderContent> holderContents_;
    bool anyNested_ = false;  // a body under another body
    TriggerTracker tracker_;
    uint64_t triggerStep_ = 0;
    std::vector<TriggerTracker::Pair> pairs_;  // kept from step to step, as are the buffers below
    std::vector<Collider*> found_;
    // Trigger boxes, by index in triggers_, then (while a trigger rides a body) the simulation's objects:
    // which triggers may meet which, and what solid each riding trigger may meet.
    BoxSweep triggerSweep_;
    std::vector<const void*> solidProxies_;  // btDbvtProxy of the sweep's boxes after the triggers
    struct TriggerBox;
    std::vector<TriggerBox> triggerBoxes_;  // this trigger step's boxes, by index in triggers_
    std::unique_ptr<btAlignedObjectArray<const btDbvtNode*>> partStack_;  // for walks of compound box trees
    Vector3 gravity_{0, -9.81f, 0};
    bool queriesHitTriggers_ = true;
    std::function<void(float dt)> beforeBulletStep_;
};

}  // namespace engine
