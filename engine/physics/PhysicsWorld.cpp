#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/ComponentCast.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Broadphase groups: bodies meet bodies and statics; triggers make no simulation pairs at all (their
// overlaps are found by explicit tests after each step).
constexpr int kBodyGroup = 1;
constexpr int kStaticGroup = 2;
constexpr int kTriggerGroup = 4;
// Shapes closer than this count as touching in overlap tests.
constexpr float kTouchDistance = 1e-4f;
// What trigger boxes are grown by when the triggers' sweep looks for candidates, as Bullet grows the
// boxes in its broadphases: far more than any pair that the exact tests call touching lies apart.
constexpr float kSweepSlack = 0.02f;

/// One more value into a stamp. For a fixed stamp so far it is one-to-one in the value, and for a fixed
/// value in the stamp so far, so a change of any one value mixed in always changes the stamp.
uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x9e3779b97f4a7c15ull; }

/// Changes whenever the world pose of `t` may have changed: a local pose change or re-parenting of
/// any transform on the way up to (not including) `stop`. A stamp up to some transform, given as
/// `below`, goes on from that transform to the stamp all the way up.
uint64_t PoseStamp(const Transform* t, const Transform* stop = nullptr, uint64_t below = 0) {
    uint64_t h = below;
    for (; t && t != stop; t = t->parent()) h = Mix(Mix(h, reinterpret_cast<uintptr_t>(t)), t->version());
    return h;
}

/// The collider's shape frame in world space: the object's pose moved to the collider's centre.
btTransform WorldFrame(const Collider& c) {
    const Transform& t = *c.transform();
    return bt::ToBt(t.TransformPoint(c.center()), t.rotation());
}

/// The twelve numbers of a frame: basis rows, then origin.
std::array<float, 12> Packed(const btTransform& frame) {
    std::array<float, 12> numbers;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) numbers[static_cast<size_t>(i * 3 + j)] = frame.getBasis()[i][j];
    for (int i = 0; i < 3; ++i) numbers[static_cast<size_t>(9 + i)] = frame.getOrigin()[i];
    return numbers;
}

btTransform Unpacked(const std::array<float, 12>& n) {
    return btTransform(btMatrix3x3(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]), btVector3(n[9], n[10], n[11]));
}

/// The transform's world scale, exactly as Transform::lossyScale gives it (each local scale times the
/// parent's world scale, from the root down), without rebuilding the world matrices of the chain: a
/// body moved at every step would have its matrix rebuilt only to be asked its unchanged scale.
Vector3 WorldScale(const Transform& t) {
    return t.parent() ? WorldScale(*t.parent()) * t.localScale() : t.localScale();
}

int Depth(const Transform* t) {
    int depth = 0;
    for (; t->parent(); t = t->parent()) ++depth;
    return depth;
}

template <class T>
bool ByCreation(const T* a, const T* b) {
    return a->GetInstanceID() < b->GetInstanceID();
}

template <class T>
void InsertByCreation(std::vector<T*>& list, T* item) {
    list.insert(std::lower_bound(list.begin(), list.end(), item, ByCreation<T>), item);
}

template <class T>
void EraseByCreation(std::vector<T*>& list, T* item) {
    const auto at = std::lower_bound(list.begin(), list.end(), item, ByCreation<T>);
    if (at != list.end() && *at == item) list.erase(at);
}



/// The collider a query or contact result refers to: shapes carry their collider; a compound's child
/// is found by index when the result names the compound itself.
Collider* ColliderOf(const btCollisionObject* object, const btCollisionShape* shape, int childIndex) {
    if (shape && shape->getUserPointer()) return static_cast<Collider*>(shape->getUserPointer());
    const btCollisionShape* own = object->getCollisionShape();
    if (own->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(own);
        if (childIndex >= 0 && childIndex < compound->getNumChildShapes())
            return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
        return nullptr;
    }
    return static_cast<Collider*>(own->getUserPointer());
}

/// A box's half extents with Bullet's margin, as getHalfExtentsWithMargin gives them, without its virtual calls.
btVector3 HalfExtents(const btBoxShape& box) {
    const btScalar margin = box.getMarginNV();
    return box.getHalfExtentsWithoutMargin() + btVector3(margin, margin, margin);
}

/// How deep inside both boxes a witness point must lie: far more than rounding can move any of the
/// separating axis test's comparisons, so a witness never says touching where the axes would not.
constexpr btScalar kWitnessDepth = 1e-3f;

/// Whether a point inside both boxes is found cheaply: B's centre brought into A (kept kWitnessDepth
/// inside it) lies inside B as well. `a` and `b` are the half extents, `r` B's axes in A's frame and `t`
/// B's centre there. Boxes that overlap by more than a sliver nearly always pass, which spares them the
/// fifteen axes; failing proves nothing.
bool WitnessInBoth(const btVector3& a, const btVector3& b, const btMatrix3x3& r, const btVector3& t) {
    btVector3 d;  // from B's centre to the witness, in A's frame
#pragma GCC unroll 3
    for (int i = 0; i < 3; ++i) {
        const btScalar reach = a[i] - kWitnessDepth;
        if (!(reach > 0)) return false;
        d[i] = std::clamp(t[i], -reach, reach) - t[i];
    }
#pragma GCC unroll 3
    for (int j = 0; j < 3; ++j) {
        const btScalar along = r[0][j] * d[0] + r[1][j] * d[1] + r[2][j] * d[2];  // on B's axis j
        if (!(std::fabs(along) <= b[j] - kWitnessDepth)) return false;
    }
    return true;
}

/// Whether two boxes touch (or come within kTouchDistance), by the separating axis test: their three face
/// normals each and the nine edge-direction cross products. Exact for boxes, unlike a convex distance
/// that rounds their edges by the margin. The loops are unrolled: the axes' indices are constants then.
/// A witness point inside both answers most overlapping pairs first.
bool BoxesTouch(const btBoxShape& boxA, const btTransform& atA, const btBoxShape& boxB, const btTransform& atB) {
    const btVector3 a = HalfExtents(boxA);
    const btVector3 b = HalfExtents(boxB);
    const btMatrix3x3 r = atA.getBasis().transposeTimes(atB.getBasis());  // B's axes in A's frame
    const btVector3 t = atA.getBasis().transpose() * (atB.getOrigin() - atA.getOrigin());
    if (WitnessInBoth(a, b, r, t)) return true;
    // A tiny term keeps near-parallel edge pairs (whose cross product vanishes) from separating anything.
    constexpr btScalar kParallel = 1e-6f;
    btScalar absR[3][3];
#pragma GCC unroll 3
    for (int i = 0; i < 3; ++i)
#pragma GCC unroll 3
        for (int j = 0; j < 3; ++j) absR[i][j] = std::fabs(r[i][j]) + kParallel;
#pragma GCC unroll 3
    for (int i = 0; i < 3; ++i) {
        const btScalar rb = b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2];
        if (std::fabs(t[i]) > a[i] + rb + kTouchDistance) return false;
    }
#pragma GCC unroll 3
    for (int j = 0; j < 3; ++j) {
        const btScalar ra = a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j];
        const btScalar along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(along) > ra + b[j] + kTouchDistance) return false;
    }
    constexpr int kNext[3] = {1, 2, 0};
    constexpr int kAfterNext[3] = {2, 0, 1};
#pragma GCC unroll 3
    for (int i = 0; i < 3; ++i) {
        const int i1 = kNext[i], i2 = kAfterNext[i];
#pragma GCC unroll 3
        for (int j = 0; j < 3; ++j) {
            const int j1 = kNext[j], j2 = kAfterNext[j];
            const btScalar ra = a[i1] * absR[i2][j] + a[i2] * absR[i1][j];
            const btScalar rb = b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
            const btScalar along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            const btScalar axisLength = std::sqrt(std::max(btScalar(0), 1 - r[i][j] * r[i][j]));
            if (std::fabs(along) > ra + rb + kTouchDistance * axisLength) return false;
        }
    }
    return true;
}

/// Finds every collider whose exact shape touches a tested shape: candidates from the broadphase, then
/// an exact test per convex part: boxes against boxes by separating axes, anything else by a GJK
/// separation test (whether shapes touch needs no penetration depth, which is what makes a full contact
/// test slow). Parts of `ownBody` are skipped: a trigger never reports its own body.
/// For a trigger step, `Remember` lets a part that looks as it did one step before keep that step's
/// result instead of being tested again.
class OverlapCollector : public btBroadphaseAabbCallback {
public:
    OverlapCollector(const btCollisionShape& shape, const btTransform& frame, const btCollisionObject* self,
                     std::vector<Collider*>& found, btNodeStack& stack)
        : shape_(shape), frame_(frame), self_(self), found_(found), stack_(stack) {
        found_.clear();
    }

    void SkipBody(const Rigidbody* body, const btCollisionObject* bodyObject) {
        ownBody_ = body;
        ownBodyObject_ = bodyObject;
    }
    /// Only colliders that listen at this trigger step count: the tested trigger does not listen.
    void OnlyListening() { onlyListening_ = true; }
    /// The ids of what the tested shape touched one step before, when it has not moved since; the step
    /// is the trigger step being tested.
    void Remember(const std::vector<int64_t>* touching, uint64_t step) {
        touching_ = touching;
        step_ = step;
    }

    /// The tested shape's box, when already known (without the touching distance).
    void KnownBox(const btVector3& min, const btVector3& max) {
        knownMin_ = min;
        knownMax_ = max;
        boxKnown_ = true;
    }

    void Run(btBroadphaseInterface& broadphase) {
        btVector3 min, max;
        Bounds(min, max);
        broadphase.aabbTest(min, max, *this);
    }

    /// As Run would take a proxy of the broadphase: when its box meets the tested shape's. For candidates
    /// found some other way that holds every proxy Run would take.
    void TakeIfNear(const btBroadphaseProxy& proxy) {
        if (!boundsKnown_) {
            btVector3 min, max;
            Bounds(min, max);
            bounds_ = btDbvtVolume::FromMM(min, max);
            boundsKnown_ = true;
        }
        if (Intersect(static_cast<const btDbvtProxy&>(proxy).leaf->volume, bounds_)) process(&proxy);
    }

    /// The tested shape's box, with the touching distance around it.
    void Bounds(btVector3& min, btVector3& max) const {
        if (boxKnown_) {
            min = knownMin_;
            max = knownMax_;
        } else {
            shape_.getAabb(frame_, min, max);
        }
        const btVector3 slack(kTouchDistance, kTouchDistance, kTouchDistance);
        min -= slack;
        max += slack;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        Consider(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

    /// Tests a candidate found some other way than through a broadphase.
    void Consider(const btCollisionObject& object) {
        if (&object == self_ || (ownBody_ && &object == ownBodyObject_)) return;
        TestAgainst(*object.getCollisionShape(), object.getWorldTransform());
    }

    /// Found colliders in creation order, each once.
    const std::vector<Collider*>& Sorted() {
        std::sort(found_.begin(), found_.end(), [](const Collider* x, const Collider* y) { return x->GetInstanceID() < y->GetInstanceID(); });
        found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
        return found_;
    }

private:
    /// Visits the parts of a compound whose boxes meet the tested shape's box.
    struct PartVisitor : btDbvt::ICollide {
        PartVisitor(OverlapCollector& c, const btCompoundShape& s, const btTransform& t) : collector(c), compound(s), at(t) {}
        void Process(const btDbvtNode* leaf) override {
            collector.TestPart(compound, leaf->dataAsInt, at);
        }
        OverlapCollector& collector;
        const btCompoundShape& compound;
        const btTransform& at;
    };

    void TestPart(const btCompoundShape& compound, int i, const btTransform& at) {
        TestAgainst(*compound.getChildShape(i), at * compound.getChildTransform(i));
    }

    void TestAgainst(const btCollisionShape& other, const btTransform& at) {
        if (other.isCompound()) {
            const auto& compound = static_cast<const btCompoundShape&>(other);
            // A big raft has many parts: its own box tree picks those near the tested shape.
            if (const btDbvt* tree = compound.getDynamicAabbTree(); tree && tree->m_root) {
                btVector3 min, max;
                shape_.getAabb(at.inverseTimes(frame_), min, max);
                const btVector3 slack(kTouchDistance, kTouchDistance, kTouchDistance);
                PartVisitor visit(*this, compound, at);
                tree->collideTVNoStackAlloc(tree->m_root, btDbvtVolume::FromMM(min - slack, max + slack), stack_, visit);
                return;
            }
            for (int i = 0; i < compound.getNumChildShapes(); ++i) TestPart(compound, i, at);
            return;
        }
        auto* collider = static_cast<Collider*>(other.getUserPointer());
        if (!collider || (ownBody_ && PhysicsWorld::SyncedBodyOf(*collider) == ownBody_)) return;
        if (!other.isConvex() || (onlyListening_ && !PhysicsWorld::ListensNow(*collider))) return;
        const bool touches = step_ && PhysicsWorld::SameAsLastStep(*collider, at, step_)
                                 ? std::binary_search(touching_->begin(), touching_->end(), collider->GetInstanceID())
                                 : Touch(shape_, frame_, static_cast<const btConvexShape&>(other), at);
        if (touches) found_.push_back(collider);
    }

    static bool Touch(const btCollisionShape& a, const btTransform& atA, const btConvexShape& b, const btTransform& atB) {
        if (a.isCompound()) {
            const auto& compound = static_cast<const btCompoundShape&>(a);
            for (int i = 0; i < compound.getNumChildShapes(); ++i)
                if (Touch(*compound.getChildShape(i), atA * compound.getChildTransform(i), b, atB)) return true;
            return false;
        }
        if (!a.isConvex()) return false;
        if (a.getShapeType() == BOX_SHAPE_PROXYTYPE && b.getShapeType() == BOX_SHAPE_PROXYTYPE)
            return BoxesTouch(static_cast<const btBoxShape&>(a), atA, static_cast<const btBoxShape&>(b), atB);
        // The distance is between the shapes' cores; Bullet's margins (a sphere's whole radius, a thin rim
        // of a box) make up the rest of each shape.
        const auto& convexA = static_cast<const btConvexShape&>(a);
        btGjkEpaSolver2::sResults result;
        const bool separated = btGjkEpaSolver2::Distance(&convexA, atA, &b, atB, atB.getOrigin() - atA.getOrigin(), result);
        return !separated || result.distance - convexA.getMargin() - b.getMargin() <= kTouchDistance;
    }

    const btCollisionShape& shape_;
    const btTransform frame_;
    const btCollisionObject* self_;
    std::vector<Collider*>& found_;
    btNodeStack& stack_;
    const Rigidbody* ownBody_ = nullptr;
    const btCollisionObject* ownBodyObject_ = nullptr;
    bool onlyListening_ = false;
    const std::vector<int64_t>* touching_ = nullptr;
    uint64_t step_ = 0;
    btVector3 knownMin_, knownMax_;
    bool boxKnown_ = false;
    btDbvtVolume bounds_;
    bool boundsKnown_ = false;
};

/// Collects every collider hit along a ray.
struct RayCollector : btCollisionWorld::RayResultCallback {
    struct Hit {
        Collider* collider;
        float fraction;
        Vector3 normal;
    };
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        if (Collider* c = ColliderOf(result.m_collisionObject, nullptr, child)) {
            const btVector3 n = normalInWorldSpace ? result.m_hitNormalLocal
                                                   : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            hits.push_back({c, static_cast<float>(result.m_hitFraction), glm::normalize(bt::ToVector3(n))});
        }
        return m_closestHitFraction;  // keep looking: every hit counts
    }
    std::vector<Hit> hits;
};

/// Bullet's pools of contact manifolds and collision algorithms, sized for what a match holds at once
/// (the busiest benchmark worlds peak near 50 manifolds) instead of Bullet's 4096 each, whose
/// preparation costs a fresh engine several megabytes of touched memory. More than this falls back to
/// Bullet's heap (BulletMemory, which recycles them too), with the same results.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

struct PhysicsWorld::TriggerBox {
    btVector3 min, max;
};

PhysicsWorld::PhysicsWorld(World& world)
    : objects_(world),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get())),
      triggerBroadphase_(std::make_unique<btDbvtBroadphase>()),
      triggerWorld_(std::make_unique<btCollisionWorld>(dispatcher_.get(), triggerBroadphase_.get(), configuration_.get())),
      partStack_(std::make_unique<btNodeStack>()) {
    dynamics_->setGravity(btVector3(0, 0, 0));  // each body gets its own (useGravity)
    dynamics_->setForceUpdateAllAabbs(false);   // statics are updated when they move
    // Triggers make no pairs: moving one only refits its box, with no search for new pairs.
    static_cast<btDbvtBroadphase&>(*triggerBroadphase_).m_deferedcollide = true;
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the engine's world (none in a normal shutdown) must not point back in.
    for (Rigidbody* body : bodies_) SetInWorld(*body, false);
    for (Collider* c : colliders_) SetRole(*c, ColliderRole::None);
}

PhysicsWorld& PhysicsWorld::Current() {
    auto* physics = EngineContext::Current().Find<PhysicsWorld>();
    if (!physics) throw std::logic_error("the running engine has no physics world");
    return *physics;
}

void PhysicsWorld::SetGravity(const Vector3& value) {
    gravity_ = value;
    for (Rigidbody* body : bodies_)
        if (body->useGravity_) body->proxy_.body->setGravity(bt::ToBt(gravity_));
}

// ---- registration ----

void PhysicsWorld::AddBody(Rigidbody& body) {
    body.proxy_.registered = true;
    ++registrationVersion_;
    // Gravity is per body; no gyroscopic term, which would turn a body about axes it has frozen.
    body.proxy_.body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Bodies never sleep: sleeping thresholds made for metres-scale scenes would freeze slow rafts.
    body.proxy_.body->forceActivationState(DISABLE_DEACTIVATION);
    InsertByCreation(bodies_, &body);
    ConfigureBody(body);
    restructurePending_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    ++registrationVersion_;
    SetInWorld(body, false);
    body.proxy_.registered = false;
    std::erase(bodies_, &body);
    std::erase(writeBackOrder_, &body);
    for (Collider* c : body.proxy_.parts) {
        c->proxy_.body = nullptr;
        c->proxy_.inCompound = false;
    }
    body.proxy_.builtParts = 0;
    body.proxy_.riders.clear();
    for (Collider* c : colliders_)
        if (c->proxy_.body == &body) c->proxy_.body = nullptr;
    body.proxy_.parts.clear();
    restructurePending_ = true;
}

void PhysicsWorld::ConfigureBody(Rigidbody& rb) {
    BodyProxy& p = rb.proxy_;
    btRigidBody& body = *p.body;
    // Bullet re-files a body that turns kinematic or dynamic only when it is added again.
    const bool wasInWorld = p.inWorld;
    const bool kindChanges = body.isKinematicObject() != rb.isKinematic_;
    if (kindChanges) SetInWorld(rb, false);
    const int kinematicFlag = btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(rb.isKinematic_ ? body.getCollisionFlags() | kinematicFlag : body.getCollisionFlags() & ~kinematicFlag);
    const float mass = rb.isKinematic_ ? 0.0f : rb.mass_;
    btVector3 inertia(0, 0, 0);
    if (mass > 0) p.compound->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    body.setDamping(0, 0);  // drag is ours
    const auto freeze = [&](RigidbodyConstraints axis) { return HasAny(rb.constraints_, axis) ? 0.0f : 1.0f; };
    using C = RigidbodyConstraints;
    body.setLinearFactor(btVector3(freeze(C::FreezePositionX), freeze(C::FreezePositionY), freeze(C::FreezePositionZ)));
    body.setAngularFactor(btVector3(freeze(C::FreezeRotationX), freeze(C::FreezeRotationY), freeze(C::FreezeRotationZ)));
    body.setGravity(rb.useGravity_ ? bt::ToBt(gravity_) : btVector3(0, 0, 0));
    if (kindChanges) SetInWorld(rb, wasInWorld);
}

void PhysicsWorld::AddCollider(Collider& collider) {
    collider.proxy_.registered = true;
    ++registrationVersion_;
    collider.proxy_.seenStep = collider.proxy_.touchingStep = 0;  // coming in counts as moving
    InsertByCreation(colliders_, &collider);
    arrivals_.push_back(&collider);  // given its role at the next sync
    tracker_.Prepare(collider);
}

void PhysicsWorld::BodyActivationChanged() { restructurePending_ = true; }

void PhysicsWorld::ShapeChanged(Collider& collider) {
    if (collider.proxy_.registered) arrivals_.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderProxy& p = collider.proxy_;
    p.registered = false;
    ++registrationVersion_;
    p.seenStep = p.touchingStep = 0;
    EraseByCreation(colliders_, &collider);
    EraseByCreation(standalone_, &collider);
    EraseByCreation(triggers_, &collider);
    if (p.body && p.role != ColliderRole::CompoundChild) EraseByCreation(p.body->proxy_.riders, &collider);
    std::erase(arrivals_, &collider);
    if (std::exchange(p.pushPending, false)) std::erase(pushPending_, &collider);
    if (p.role == ColliderRole::CompoundChild && p.body) DropPart(collider);
    SetRole(collider, ColliderRole::None);
    p.body = nullptr;
    tracker_.Remove(collider);
}

// ---- keeping Bullet in line with the scene ----

void PhysicsWorld::Sync(bool stepping) {
    TakeChanges();
    if (restructurePending_) Restructure();
    for (Rigidbody* body : bodies_) {
        if (!body->proxy_.inWorld) continue;
        UpdateCompound(*body);
        PushBody(*body, stepping);
    }
    for (Collider* c : pushPending_) {
        c->proxy_.pushPending = false;
        // Triggers take no part in the simulation, and a step pushes every trigger once it has moved the
        // bodies: pushing one before the step too would only be undone.
        if (!stepping || c->proxy_.role != ColliderRole::Trigger) PushStandalone(*c);
    }
    pushPending_.clear();
    if (stepping) return;
    // A query follows.
    PlaceTriggers();
    RefreshTriggerBoxes();
}

void PhysicsWorld::TakeChanges() {
    // Only what changed since the last sync is looked at again, so the cost of a sync follows the
    // changes, not the size of the world: a plate added to a big raft costs the same as to a small one.
    // The world notes the changes of the holders only (and every re-parenting), so the holders must be as
    // the registrations and the hierarchy are now before the next changes: a transform that holds
    // nothing yet can move unseen, as whatever comes below it later arrives or is re-parented there, and
    // is looked at then.
    RefreshHolders();
    objects_.TakeTransformChanges([this](Transform& t) {
        // A re-parented transform may hold no physics: one lookup tells, and names the body.
        Holder* holder = FindHolder(t);
        if (!holder) return;
        // A body that moved (as every body does at every step) carries its parts along unchanged, only
        // its triggers need their new pose; anything else may have changed what lies below it.
        if (const Rigidbody* body = holder->body; body && !t.reparented() && !anyNested_) {
            for (Collider* rider : body->proxy_.riders) MarkPush(*rider);
            return;
        }
        Revisit(*holder);
    });
    takenArrivals_.swap(arrivals_);
    for (Collider* c : takenArrivals_)
        if (c->proxy_.registered) Reassess(*c);
    takenArrivals_.clear();
}

void PhysicsWorld::Revisit(Holder& holder) {
    const auto [begin, end] = ContentsOf(holder);
    for (uint32_t i = begin; i < end; ++i) {
        const HolderContent content = holderContents_[i];  // a copy: listing a child's contents may move the list
        if (content.collider) {
            Reassess(*content.collider);
        } else if (content.body) {
            // A body moved to another depth changes the order of writing poses back: look at everything.
            if (content.body->proxy_.depth != Depth(content.body->transform())) restructurePending_ = true;
        } else {
            Revisit(*HolderAt(*content.child));
        }
    }
}

std::pair<uint32_t, uint32_t> PhysicsWorld::ContentsOf(Holder& holder) {
    if (!holder.contentsListed) {
        holder.contentsListed = true;
        holder.contentsBegin = static_cast<uint32_t>(holderContents_.size());
        const Transform& t = *holder.transform;
        for (const auto& component : t.gameObject()->components()) {
            if (auto* c = ComponentCast<Collider>(component.get())) {
                if (c->proxy_.registered) holderContents_.push_back({c, nullptr, nullptr});
            } else if (auto* body = ComponentCast<Rigidbody>(component.get())) {
                if (body->proxy_.registered) holderContents_.push_back({nullptr, body, nullptr});
            }
        }
        for (const Transform* child : t.children())
            if (HoldsPhysics(*child)) holderContents_.push_back({nullptr, nullptr, child});
        holder.contentsEnd = static_cast<uint32_t>(holderContents_.size());
    }
    return {holder.contentsBegin, holder.contentsEnd};
}

bool PhysicsWorld::HoldsPhysics(const Transform& t) { return FindHolder(t) != nullptr; }

PhysicsWorld::Holder* PhysicsWorld::FindHolder(const Transform& t) {
    RefreshHolders();
    return HolderAt(t);
}

void PhysicsWorld::RefreshHolders() {
    if (holdersHierarchy_ != objects_.hierarchyVersion() || holdersRegistration_ != registrationVersion_) MakeHolders();
}

void PhysicsWorld::MakeHolders() {
    objects_.UnwatchAll();
    holdersHierarchy_ = objects_.hierarchyVersion();
    holdersRegistration_ = registrationVersion_;
    holderContents_.clear();
    // Room for every collider and body and a parent or two each at most half full (more grows it),
    // and never less than last time, so that a table grown once is not grown again at every rebuild.
    size_t slots = std::max<size_t>(16, holders_.size());
    while (slots < 4 * (colliders_.size() + bodies_.size())) slots *= 2;
    holders_.assign(slots, Holder{nullptr, nullptr});
    holderCount_ = 0;
    // A transform found already has its whole chain up in the table.
    const auto addChain = [this](Transform* at) {
        for (; at && AddHolder(*at); at = at->parent()) objects_.Watch(*at);
    };
    for (const Collider* c : colliders_) addChain(c->transform());
    for (const Rigidbody* b : bodies_) addChain(b->transform());
    // The body a change of the transform moves: the object's first body, while it takes part.
    for (const Rigidbody* b : bodies_) {
        const Rigidbody* first = b->gameObject()->GetComponent<Rigidbody>();
        if (first && first->proxy_.registered) HolderAt(*b->transform())->body = first;
    }
}

size_t PhysicsWorld::HolderSlot(const Transform& t) const {
    const size_t mask = holders_.size() - 1;
    size_t i = static_cast<size_t>((reinterpret_cast<uintptr_t>(&t) * 0x9e3779b97f4a7c15ull) >> 20) & mask;
    while (holders_[i].transform && holders_[i].transform != &t) i = (i + 1) & mask;
    return i;
}

bool PhysicsWorld::AddHolder(const Transform& t) {
    if (2 * (holderCount_ + 1) > holders_.size()) {
        std::vector<Holder> old(2 * holders_.size(), Holder{nullptr, nullptr});
        old.swap(holders_);
        for (const Holder& h : old)
            if (h.transform) holders_[HolderSlot(*h.transform)] = h;
    }
    Holder& slot = holders_[HolderSlot(t)];
    if (slot.transform) return false;
    slot = Holder{&t, nullptr};
    ++holderCount_;
    return true;
}

PhysicsWorld::Holder* PhysicsWorld::HolderAt(const Transform& t) {
    if (holders_.empty()) return nullptr;
    Holder& slot = holders_[HolderSlot(t)];
    return slot.transform ? &slot : nullptr;
}

uint64_t PhysicsWorld::PartStamp(const Collider& c, const Rigidbody& body) {
    return PartStamp(c, PoseStamp(c.transform(), body.transform()));
}

uint64_t PhysicsWorld::PartStamp(const Collider& c, uint64_t poseOnBody) { return Mix(poseOnBody, c.proxy_.shapeRevision); }

ColliderRole PhysicsWorld::RoleOf(const Collider& c, const Rigidbody* body) {
    return c.isTrigger() ? ColliderRole::Trigger : body ? ColliderRole::CompoundChild : ColliderRole::Static;
}

Rigidbody* PhysicsWorld::AttachedBody(Collider& c) {
    ColliderProxy& p = c.proxy_;
    if (p.attachedHierarchy != objects_.hierarchyVersion() || p.attachedRegistration != registrationVersion_) {
        p.attached = c.attachedRigidbody();
        p.attachedHierarchy = objects_.hierarchyVersion();
        p.attachedRegistration = registrationVersion_;
    }
    return p.attached;
}

void PhysicsWorld::Reassess(Collider& c) {
    ColliderProxy& p = c.proxy_;
    Rigidbody* body = AttachedBody(c);
    const ColliderRole role = RoleOf(c, body);
    if (role != p.role || body != p.body) return Reassign(c, role, body);
    if (role != ColliderRole::CompoundChild) return MarkPush(c);
    if (p.inCompound && PartStamp(c, *body) != p.partStamp) body->proxy_.partsChanged = true;
}

void PhysicsWorld::Reassign(Collider& c, ColliderRole role, Rigidbody* body) {
    ColliderProxy& p = c.proxy_;
    if (p.role == ColliderRole::CompoundChild && p.body) {
        DropPart(c);
    } else if (p.role != ColliderRole::None) {
        EraseByCreation(standalone_, &c);
        EraseByCreation(triggers_, &c);
        if (p.body) EraseByCreation(p.body->proxy_.riders, &c);
    }
    SetRole(c, role);
    p.body = body;
    if (body && role != ColliderRole::CompoundChild) InsertByCreation(body->proxy_.riders, &c);
    if (role == ColliderRole::CompoundChild) {
        std::vector<Collider*>& parts = body->proxy_.parts;
        // The newest collider joins at the end: the compound can take it without being built anew.
        if (!parts.empty() && c.GetInstanceID() < parts.back()->GetInstanceID()) body->proxy_.partsChanged = true;
        InsertByCreation(parts, &c);
        return;
    }
    InsertByCreation(standalone_, &c);
    if (role == ColliderRole::Trigger) InsertByCreation(triggers_, &c);
    MarkPush(c);
}

void PhysicsWorld::MarkPush(Collider& c) {
    if (std::exchange(c.proxy_.pushPending, true)) return;
    pushPending_.push_back(&c);
}

void PhysicsWorld::Restructure() {
    restructurePending_ = false;
    std::map<Rigidbody*, std::vector<Collider*>> parts;
    standalone_.clear();
    triggers_.clear();
    for (Rigidbody* body : bodies_) body->proxy_.riders.clear();
    for (Collider* c : colliders_) {
        Rigidbody* body = AttachedBody(*c);
        const ColliderRole role = RoleOf(*c, body);
        SetRole(*c, role);
        c->proxy_.body = body;
        if (role == ColliderRole::CompoundChild) parts[body].push_back(c);
        if (role != ColliderRole::CompoundChild) {
            standalone_.push_back(c);
            if (body) body->proxy_.riders.push_back(c);
            MarkPush(*c);
        }
        if (role == ColliderRole::Trigger) triggers_.push_back(c);
    }
    for (Rigidbody* body : bodies_) {
        BodyProxy& p = body->proxy_;
        std::vector<Collider*>& wanted = parts[body];
        if (wanted != p.parts) {
            p.parts = std::move(wanted);
            RebuildCompound(*body);
        }
        for (const Collider* c : p.parts)
            if (PartStamp(*c, *body) != c->proxy_.partStamp) p.partsChanged = true;
        SetInWorld(*body, body->gameObject()->activeInHierarchy());
        p.depth = Depth(body->transform());
        const Transform* parent = body->transform()->parent();
        p.nested = parent && Collider::BodyAbove(*parent);
    }
    anyNested_ = std::any_of(bodies_.begin(), bodies_.end(), [](const Rigidbody* b) { return b->proxy_.nested; });
    writeBackOrder_ = bodies_;
    std::stable_sort(writeBackOrder_.begin(), writeBackOrder_.end(),
                     [](const Rigidbody* a, const Rigidbody* b) { return a->proxy_.depth < b->proxy_.depth; });
}

void PhysicsWorld::SetRole(Collider& collider, ColliderRole role) {
    ColliderProxy& p = collider.proxy_;
    if (p.role == role) return;
    if (p.object && (p.role == ColliderRole::Static || p.role == ColliderRole::Trigger))
        CollisionWorldOf(p.role).removeCollisionObject(p.object.get());
    p.role = role;
    p.poseStamp = ~uint64_t{0};
    p.riderBody = nullptr;
    p.frameStale = false;
    if (role != ColliderRole::Static && role != ColliderRole::Trigger) return;
    BuildShape(collider);
    if (!p.object) p.object = std::make_unique<btCollisionObject>();
    p.object->setCollisionShape(p.shape.get());
    p.object->setUserPointer(&collider);
    p.object->setWorldTransform(WorldFrame(collider));
    if (role == ColliderRole::Trigger) {
        p.object->setCollisionFlags(p.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        triggerWorld_->addCollisionObject(p.object.get(), kTriggerGroup, 0);
    } else {
        p.object->setCollisionFlags(p.object->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
        dynamics_->addCollisionObject(p.object.get(), kStaticGroup, kBodyGroup);
    }
}

void PhysicsWorld::SetInWorld(Rigidbody& body, bool wanted) {
    BodyProxy& p = body.proxy_;
    if (p.inWorld == wanted) return;
    p.inWorld = wanted;
    if (!wanted) return dynamics_->removeRigidBody(p.body.get());
    dynamics_->addRigidBody(p.body.get(), kBodyGroup, kBodyGroup | kStaticGroup);
}

bool PhysicsWorld::BuildShape(Collider& collider) {
    ColliderProxy& p = collider.proxy_;
    const Vector3 scale = WorldScale(*collider.transform());
    if (p.shape && p.builtRevision == p.shapeRevision && p.shapeScale == scale) return false;
    p.shape = collider.CreateShape(scale);
    p.shape->setUserPointer(&collider);
    p.builtRevision = p.shapeRevision;
    p.shapeScale = scale;
    return true;
}

void PhysicsWorld::UpdateCompound(Rigidbody& rb) {
    BodyProxy& p = rb.proxy_;
    const Transform& t = *rb.transform();
    if (!p.partsChanged && WorldScale(t) == p.scale) {
        if (p.builtParts == p.parts.size()) return;
        // New parts at the end of a body that has not moved since the compound was built: the compound
        // a full build would make is this one with the new parts added, so they are just added.
        if (t.position() == p.builtOrigin && t.rotation() == p.builtRotation) return AddNewParts(rb);
    }
    RebuildCompound(rb);
}

void PhysicsWorld::AddPart(btCompoundShape& compound, Collider& c, const Rigidbody& rb) {
    const BodyProxy& p = rb.proxy_;
    BuildShape(c);
    const Transform& ct = *c.transform();
    const Quaternion toLocal = glm::conjugate(p.builtRotation);
    const Vector3 position = toLocal * (ct.TransformPoint(c.center()) - p.builtOrigin);
    compound.addChildShape(bt::ToBt(position, toLocal * ct.rotation()), c.proxy_.shape.get());
    c.proxy_.partStamp = PartStamp(c, rb);
    c.proxy_.inCompound = true;
}

void PhysicsWorld::RebuildCompound(Rigidbody& rb) {
    BodyProxy& p = rb.proxy_;
    const Transform& t = *rb.transform();
    p.builtOrigin = t.position();
    p.builtRotation = t.rotation();
    auto compound = std::make_unique<btCompoundShape>();
    for (Collider* c : p.parts) AddPart(*compound, *c, rb);
    const bool wasInWorld = p.inWorld;
    SetInWorld(rb, false);
    p.body->setCollisionShape(compound.get());
    p.compound = std::move(compound);
    p.builtParts = p.parts.size();
    p.partsChanged = false;
    p.scale = WorldScale(t);
    ConfigureBody(rb);  // mass properties follow the new compound
    SetInWorld(rb, wasInWorld);
}

void PhysicsWorld::DropPart(Collider& c) {
    ColliderProxy& p = c.proxy_;
    BodyProxy& owner = p.body->proxy_;
    const auto at = std::lower_bound(owner.parts.begin(), owner.parts.end(), &c, ByCreation<Collider>);
    if (at == owner.parts.end() || *at != &c) return;
    const size_t index = static_cast<size_t>(at - owner.parts.begin());
    owner.parts.erase(at);
    if (index < owner.builtParts) {
        --owner.builtParts;
        owner.partsChanged = true;  // built anew at the next sync
    }
    // The compound must drop the shape now: the collider may be destroyed before the next sync.
    if (p.inCompound) owner.compound->removeChildShape(p.shape.get());
    p.inCompound = false;
}

void PhysicsWorld::AddNewParts(Rigidbody& rb) {
    BodyProxy& p = rb.proxy_;
    for (size_t i = p.builtParts; i < p.parts.size(); ++i) AddPart(*p.compound, *p.parts[i], rb);
    p.builtParts = p.parts.size();
    // As a full build does: out of the world and back, with the mass properties of the grown compound.
    const bool wasInWorld = p.inWorld;
    SetInWorld(rb, false);
    ConfigureBody(rb);
    SetInWorld(rb, wasInWorld);
}

void PhysicsWorld::PushBody(Rigidbody& rb, bool stepping) {
    BodyProxy& p = rb.proxy_;
    btRigidBody& body = *p.body;
    if (stepping && (p.movePosition || p.moveRotation)) {
        btTransform pose = body.getWorldTransform();
        if (p.movePosition) pose.setOrigin(bt::ToBt(*p.movePosition));
        if (p.moveRotation) pose.setRotation(bt::ToBt(*p.moveRotation));
        body.setWorldTransform(pose);
        if (!rb.isKinematic_) body.setInterpolationWorldTransform(pose);
        p.movePosition.reset();
        p.moveRotation.reset();
        p.moved = true;
        dynamics_->updateSingleAabb(&body);
        return;
    }
    const uint64_t stamp = PoseStamp(rb.transform());
    if (stamp == p.poseStamp) return;
    const bool placed = p.poseStamp != ~uint64_t{0};
    p.poseStamp = stamp;
    const btTransform pose = bt::ToBt(rb.transform()->position(), rb.transform()->rotation());
    body.setWorldTransform(pose);
    // A dynamic body moved by code jumps; a kinematic one keeps its last pose to derive its velocity.
    if (!rb.isKinematic_ || !placed) body.setInterpolationWorldTransform(pose);
    dynamics_->updateSingleAabb(&body);
}

void PhysicsWorld::PushStandalone(Collider& collider) {
    ColliderProxy& p = collider.proxy_;
    // A trigger riding a body: the stamp up to the body also tells whether its place on the body changed.
    // Its body has been pushed or pulled in this sync already, so the body's own stamp is current.
    Rigidbody* rider = p.role == ColliderRole::Trigger ? p.body : nullptr;
    const uint64_t onBody = rider ? PoseStamp(collider.transform(), rider->transform()) : 0;
    const uint64_t stamp = rider ? Mix(onBody, rider->proxy_.poseStamp) : PoseStamp(collider.transform());
    if (stamp == p.poseStamp && p.builtRevision == p.shapeRevision) return;
    p.poseStamp = stamp;
    if (p.role == ColliderRole::Trigger) {
        if (p.body)
            FitRider(collider, PartStamp(collider, onBody));
        else
            RefitShape(collider);
        // Its frame is set once something reads it (PlaceTriggers).
        p.frameStale = triggerFramesStale_ = true;
        return;
    }
    RefitShape(collider);
    p.object->setWorldTransform(WorldFrame(collider));
    dynamics_->updateSingleAabb(p.object.get());
}

void PhysicsWorld::RefitShape(Collider& collider) {
    ColliderProxy& p = collider.proxy_;
    if (!BuildShape(collider)) return;
    // Cached contact algorithms refer to the old shape: re-add the object.
    btCollisionWorld& world = CollisionWorldOf(p.role);
    world.removeCollisionObject(p.object.get());
    p.object->setCollisionShape(p.shape.get());
    const bool trigger = p.role == ColliderRole::Trigger;
    world.addCollisionObject(p.object.get(), trigger ? kTriggerGroup : kStaticGroup, trigger ? 0 : kBodyGroup);
}

void PhysicsWorld::FitRider(Collider& trigger, uint64_t onBody) {
    ColliderProxy& p = trigger.proxy_;
    Rigidbody* body = p.body;
    const Vector3& bodyScale = WorldScaleOf(*body);
    if (body == p.riderBody && onBody == p.riderStamp && bodyScale == p.riderScale) return;
    RefitShape(trigger);
    p.riderBody = body;
    p.riderStamp = onBody;
    p.riderScale = bodyScale;
    const Transform& t = *body->transform();
    p.riderFrame = Packed(bt::ToBt(t.position(), t.rotation()).inverseTimes(WorldFrame(trigger)));
}

const Vector3& PhysicsWorld::WorldScaleOf(Rigidbody& body) {
    BodyProxy& p = body.proxy_;
    if (!p.worldScaleKnown || p.worldScaleStamp != p.poseStamp) {
        p.worldScale = WorldScale(*body.transform());
        p.worldScaleStamp = p.poseStamp;
        p.worldScaleKnown = true;
    }
    return p.worldScale;
}

void PhysicsWorld::PlaceTriggers() {
    if (!std::exchange(triggerFramesStale_, false)) return;
    for (Collider* c : triggers_) {
        ColliderProxy& p = c->proxy_;
        if (!std::exchange(p.frameStale, false)) continue;
        // Every sync and step pushes what moved before anything reads these frames, so the pose read
        // now is the one the last push saw.
        p.object->setWorldTransform(p.body ? p.body->proxy_.body->getWorldTransform() * Unpacked(p.riderFrame) : WorldFrame(*c));
        p.boxStale = triggerBoxesStale_ = true;
    }
}

void PhysicsWorld::RefreshTriggerBoxes() {
    if (!std::exchange(triggerBoxesStale_, false)) return;
    for (Collider* c : triggers_)
        if (std::exchange(c->proxy_.boxStale, false)) triggerWorld_->updateSingleAabb(c->proxy_.object.get());
}

// ---- stepping ----

void PhysicsWorld::FixedStep(float dt) {
    Sync(true);
    for (Rigidbody* body : bodies_) ApplyVelocityChanges(*body, dt);
    if (beforeBulletStep_) beforeBulletStep_(dt);
    dynamics_->stepSimulation(dt, 0);  // no substeps: exactly one step of dt
    PullBodies();
    // Triggers riding on bodies follow them, and the sync before the step left the other triggers to
    // now. Static solids were pushed by that sync, and nothing since can have moved them (they lie under
    // no body).
    for (Collider* c : triggers_) PushStandalone(*c);
    FindTriggerPairs();
}

void PhysicsWorld::ApplyVelocityChanges(Rigidbody& rb, float dt) {
    BodyProxy& p = rb.proxy_;
    const Vector3 acceleration = std::exchange(p.acceleration, Vector3(0, 0, 0));
    const Vector3 velocityChange = std::exchange(p.velocityChange, Vector3(0, 0, 0));
    if (!p.inWorld || rb.isKinematic_) return;
    btRigidBody& body = *p.body;
    const btVector3 v = (body.getLinearVelocity() + bt::ToBt(acceleration * dt + velocityChange)) / (1 + rb.drag_ * dt);
    body.setLinearVelocity(v * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() / (1 + rb.angularDrag_ * dt) * body.getAngularFactor());
}

void PhysicsWorld::PullBodies() {
    for (Rigidbody* rb : writeBackOrder_) {
        BodyProxy& p = rb->proxy_;
        if (!p.inWorld || (rb->isKinematic_ && !p.moved)) continue;
        const btTransform& pose = p.body->getWorldTransform();
        rb->transform()->SetPositionAndRotation(bt::ToVector3(pose.getOrigin()), bt::ToQuaternion(pose.getRotation()));
        p.moved = false;
        dynamics_->updateSingleAabb(p.body.get());
    }
    // Stamps after all writes: a child body's stamp covers its parent's new pose.
    for (Rigidbody* rb : writeBackOrder_) rb->proxy_.poseStamp = PoseStamp(rb->transform());
}

const Rigidbody* PhysicsWorld::SyncedBodyOf(const Collider& c) { return c.proxy_.body; }

bool PhysicsWorld::ListensNow(const Collider& c) { return c.proxy_.listening; }

bool PhysicsWorld::SameAsLastStep(Collider& collider, const btTransform& frame, uint64_t step) {
    ColliderProxy& p = collider.proxy_;
    if (p.seenStep == step) return p.unmoved;  // already looked at in this step
    const ColliderProxy::Seen now{Packed(frame), p.builtRevision, p.shapeScale, p.body, collider.gameObject()->layer(), p.listening};
    p.unmoved = p.seenStep + 1 == step && p.seen == now;
    p.seen = now;
    p.seenStep = step;
    return p.unmoved;
}

void PhysicsWorld::FindTriggerPairs() {
    ++triggerStep_;
    pairs_.clear();
    // Only pairs with a listening side are looked for: which colliders and bodies listen at this step.
    if (!tracker_.NoteListening(colliders_)) return tracker_.Update(pairs_);
    PlaceTriggers();
    for (Rigidbody* body : bodies_) {
        const std::vector<Collider*>& parts = body->proxy_.parts;
        body->proxy_.listening = std::any_of(parts.begin(), parts.end(), [](const Collider* c) { return c->proxy_.listening; });
    }
    // Triggers find each other and what is solid near them by one sweep over their boxes and the solids'.
    triggerSweep_.Clear();
    triggerBoxes_.resize(triggers_.size());
    const btVector3 grow(kSweepSlack, kSweepSlack, kSweepSlack);
    for (uint32_t index = 0; index < triggers_.size(); ++index) {
        ColliderProxy& p = triggers_[index]->proxy_;
        TriggerBox& box = triggerBoxes_[index];
        p.object->getCollisionShape()->getAabb(p.object->getWorldTransform(), box.min, box.max);
        // Two triggers of one body make no pair, nor do two static triggers: the body is the group.
        triggerSweep_.Add(bt::ToVector3(box.min - grow), bt::ToVector3(box.max + grow), reinterpret_cast<uintptr_t>(p.body), p.listening);
    }
    // After the triggers come the simulation's objects, with the boxes its broadphase holds for them (a
    // body in its own group, so that its triggers skip it at once; static solids in the group of static
    // triggers, as a pair of those makes no messages).
    solidProxies_.clear();
    const auto addSolid = [&](const btCollisionObject& object, const Rigidbody* body, bool listening) {
        const auto* proxy = static_cast<const btDbvtProxy*>(object.getBroadphaseHandle());
        if (!proxy) return;
        const btDbvtVolume& volume = proxy->leaf->volume;
        triggerSweep_.Add(bt::ToVector3(volume.Mins() - grow), bt::ToVector3(volume.Maxs() + grow), reinterpret_cast<uintptr_t>(body),
                          listening);
        solidProxies_.push_back(proxy);
    };
    for (const Rigidbody* body : bodies_)
        if (body->proxy_.inWorld) addSolid(*body->proxy_.body, body, body->proxy_.listening);
    for (const Collider* c : standalone_)
        if (c->proxy_.role == ColliderRole::Static) addSolid(*c->proxy_.object, nullptr, c->proxy_.listening);
    triggerSweep_.Sweep();
    const auto triggerCount = static_cast<uint32_t>(triggers_.size());
    for (uint32_t index = 0; index < triggers_.size(); ++index) {
        Collider* trigger = triggers_[index];
        ColliderProxy& p = trigger->proxy_;
        // A riding trigger that does not listen, with nothing near that does, has nothing to test.
        if (!p.listening && p.body && triggerSweep_.Near(index).empty()) continue;
        const btCollisionObject& object = *p.object;
        // A trigger that has not moved keeps what it touched one step before, except where the other
        // side has moved (or is new): only those are tested again. Enabling, disabling, re-parenting, a
        // shape, scale, compound, layer or listening change all count as moving.
        const bool unmoved = SameAsLastStep(*trigger, object.getWorldTransform(), triggerStep_) && p.touchingStep + 1 == triggerStep_;
        OverlapCollector found(*object.getCollisionShape(), object.getWorldTransform(), &object, found_, *partStack_);
        found.KnownBox(triggerBoxes_[index].min, triggerBoxes_[index].max);
        if (Rigidbody* own = p.body) found.SkipBody(own, own->proxy_.body.get());
        if (!p.listening) found.OnlyListening();
        if (unmoved) found.Remember(&p.touching, triggerStep_);
        for (const uint32_t near : triggerSweep_.Near(index)) {
            if (near >= triggerCount) {
                found.TakeIfNear(*static_cast<const btBroadphaseProxy*>(solidProxies_[near - triggerCount]));
            } else if (near > index) {
                // Each pair of triggers is tested once, by the one created first, which gives the pair.
                found.Consider(*triggers_[near]->proxy_.object);
            }
        }
        const std::vector<Collider*>& touching = found.Sorted();
        p.touching.clear();
        for (Collider* other : touching) p.touching.push_back(other->GetInstanceID());
        p.touchingStep = triggerStep_;
        for (Collider* other : touching) {
            Rigidbody* a = p.body;
            Rigidbody* b = other->proxy_.body;
            if ((!a && !b) || a == b) continue;  // nothing moving, or two parts of one body
            if (trigger->GetInstanceID() < other->GetInstanceID())
                pairs_.push_back({trigger, other});
            else if (other->proxy_.role != ColliderRole::Trigger)  // the earlier trigger gives the pair
                pairs_.push_back({other, trigger});
        }
    }
    tracker_.Update(pairs_);
}

// ---- queries ----

bool PhysicsWorld::Accepts(const Collider& c, int layerMask, QueryTriggerInteraction queryTriggers) const {
    if (!(layerMask & (1 << c.gameObject()->layer()))) return false;
    if (!c.isTrigger()) return true;
    return queryTriggers == QueryTriggerInteraction::Collide ||
           (queryTriggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                                int layerMask, QueryTriggerInteraction queryTriggers) {
    Sync(false);
    const std::unique_ptr<btCollisionShape> box = BoxCollider::MakeBox(glm::abs(halfExtents));
    std::vector<Collider*> candidates;
    OverlapCollector found(*box, bt::ToBt(center, orientation), nullptr, candidates, *partStack_);
    found.Run(*broadphase_);
    found.Run(*triggerBroadphase_);
    std::vector<Collider*> result;
    for (Collider* c : found.Sorted())
        if (Accepts(*c, layerMask, queryTriggers)) result.push_back(c);
    return result;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction queryTriggers) {
    Sync(false);
    // An endless ray ends just past everything in the world, which keeps the hit fractions precise.
    btVector3 worldMin, worldMax;
    WorldBox(worldMin, worldMax);
    const btVector3 origin = bt::ToBt(ray.origin);
    const float reach = (origin - worldMin).length() + (worldMax - worldMin).length() + 1;
    const float length = std::min(maxDistance, reach);
    if (!(length > 0)) return {};
    RayCollector collector;
    dynamics_->rayTest(origin, bt::ToBt(ray.origin + ray.direction * length), collector);
    triggerWorld_->rayTest(origin, bt::ToBt(ray.origin + ray.direction * length), collector);
    std::vector<RaycastHit> hits;
    for (const RayCollector::Hit& h : collector.hits) {
        if (!Accepts(*h.collider, layerMask, queryTriggers)) continue;
        const float distance = h.fraction * length;
        hits.push_back({h.collider, ray.GetPoint(distance), h.normal, distance, h.collider->proxy_.body, h.collider->transform()});
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return hits;
}

btCollisionWorld& PhysicsWorld::CollisionWorldOf(ColliderRole role) {
    return role == ColliderRole::Trigger ? *triggerWorld_ : *dynamics_;
}

void PhysicsWorld::WorldBox(btVector3& min, btVector3& max) const {
    bool any = false;
    for (const btBroadphaseInterface* b : {broadphase_.get(), triggerBroadphase_.get()}) {
        const auto& tree = static_cast<const btDbvtBroadphase&>(*b);
        if (!tree.m_sets[0].m_root && !tree.m_sets[1].m_root) continue;  // empty: its box is a point at the origin
        btVector3 bmin, bmax;
        b->getBroadphaseAabb(bmin, bmax);
        if (any) {
            min.setMin(bmin);
            max.setMax(bmax);
        } else {
            min = bmin;
            max = bmax;
            any = true;
        }
    }
    if (!any) min = max = btVector3(0, 0, 0);
}

Bounds PhysicsWorld::BoundsOf(const Collider& collider) {
    Sync(false);
    const ColliderProxy& p = collider.proxy_;
    if (!p.registered || !p.shape) return Bounds(collider.transform()->position(), Vector3(0, 0, 0));
    btVector3 min, max;
    p.shape->getAabb(WorldFrame(collider), min, max);
    Bounds bounds;
    bounds.SetMinMax(bt::ToVector3(min), bt::ToVector3(max));
    return bounds;
}

}  // namespace engine
