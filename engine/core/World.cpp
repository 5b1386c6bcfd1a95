/*
 * Takes game objects and their components from creation through waking, starting and stepping to
 * deletion. RegisterComponent stamps each component with a serial and, for an active object of a
 * live scene, wakes it at once or leaves it for EndBuild. A behaviour with a step mask also waits
 * in pendingStart_ until RunStarts starts it; after that UpdateStepping moves it in and out of the
 * step lists. Destroy marks and queues, and FlushDestroyed does the deleting. Handlers can create,
 * switch or destroy things in the middle of a pass, so the passes hold LifeBlocks and check
 * `target` before touching a component.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

World::World() : active_(std::make_unique<Scene>("", Scene::Kind::Live)) {}

// Clearing here lets OnDisable and OnDestroy run while the scenes, step lists and scratch lists
// they rely on still exist.
World::~World() { Clear(); }

GameObject* World::CreateObject(const std::string& name, Scene* scene, size_t components) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, name, scene));
    GameObject* object = owned.get();
    object->components_.reserve(components);
    // The object's own slot in objects_, taken before the push. DeleteObject finds the object by
    // it, so it must follow each move within the vector.
    object->worldIndex_ = objects_.size();
    ++createdCount_;
    objects_.push_back(std::move(owned));
    scene->roots_.push_back(object);
    auto transform = std::make_unique<Transform>();
    object->transform_ = transform.get();
    object->Attach(std::move(transform), 0, 0);
    return object;
}

// A noteSlot_ can outlive its note, so the slot counts only if it still holds this transform. It
// is nulled rather than erased, because erasing would shift the later transforms away from their
// own noteSlot_.
void World::ForgetTransform(const Transform& t) {
    // Noted once, so it is in exactly one of the lists: the one whose slot holds it.
    for (std::vector<Transform*>* list : {&changedTransforms_, &takenTransforms_})
        if (t.noteSlot_ < list->size() && (*list)[t.noteSlot_] == &t) (*list)[t.noteSlot_] = nullptr;
}

void World::MoveToRoot(GameObject& object, Scene& scene) {
    // Must come before scene_ changes: RemoveRoot searches the root list of the scene the object
    // still points to.
    RemoveRoot(object);
    object.scene_ = &scene;
    scene.roots_.push_back(&object);
    object.UpdateActiveInHierarchy();
}

void World::RemoveRoot(GameObject& object) {
    if (!object.scene_) return;
    std::erase(object.scene_->roots_, &object);
}

void World::RegisterComponent(Component& c, int executionOrder, unsigned stepMask) {
    // Templates get a serial too, before the early return. It breaks ties between equal execution
    // orders, which makes creation order the second sort key.
    c.serial_ = nextSerial_++;
    c.executionOrder_ = executionOrder;
    GameObject& object = *c.gameObject();
    Scene* scene = object.scene();
    if (!scene || !scene->live()) return;  // templates never wake or step
    if (auto* b = c.AsBehaviour()) {
        b->stepMask_ = stepMask;
        // Pure data behaviours (renderers, colliders, texts) never wait for a Start. The others join
        // their step lists once started.
        if (stepMask) pendingStart_.push_back({b, b->Life(), KeyOf(c)});
    }
    // A component skipped here is not lost: CollectAwakeCandidates finds it by its unset awoken_
    // flag, from EndBuild or from a later Refresh of its object.
    if (!building() && object.activeInHierarchy()) {
        const auto one = componentLists_.Borrow();
        one->push_back(&c);
        Wake(*one);
    }
}

StepList::Key World::KeyOf(const Component& c) { return {c.executionOrder_, c.serial_}; }

void World::UpdateStepping(Behaviour& b) {
    const bool wanted = b.started_ && b.enabled_ && b.gameObject()->activeInHierarchy();
    // stepping_ remembers whether the behaviour is in its lists, so repeated calls with an
    // unchanged state neither join nor leave twice.
    if (wanted != b.stepping_) SetStepping(b, wanted);
}

void World::SetStepping(Behaviour& b, bool stepping) {
    b.stepping_ = stepping;
    const StepList::Key key = KeyOf(b);
    for (auto [bit, list] : {std::pair{StepUpdate, &update_}, {StepLateUpdate, &lateUpdate_}, {StepFixedUpdate, &fixedUpdate_}}) {
        // A mask of StepUpdate and StepFixedUpdate, for example, touches update_ and fixedUpdate_
        // and passes over lateUpdate_.
        if (!(b.stepMask_ & bit)) continue;
        if (stepping)
            list->Join(b, key);
        else
            list->Leave(b, key);
    }
}

void World::ActiveInHierarchyChanged(GameObject& object) {
    for (const auto& c : object.components_)
        if (Behaviour* b = c->AsBehaviour()) UpdateStepping(*b);
}

void World::StopStepping(Component& c) {
    if (Behaviour* b = c.AsBehaviour(); b && b->stepping_) SetStepping(*b, false);
}

void World::EndBuild(std::span<GameObject* const> roots) {
    if (buildDepth_ <= 0) throw std::logic_error("EndBuild without BeginBuild");
    // Builds nest. At depth 2 an inner call drops to 1 and returns without keeping its roots, so
    // the outermost call has to pass roots that cover everything to be woken.
    if (--buildDepth_ > 0) return;
    const auto candidates = componentLists_.Borrow();
    for (GameObject* root : roots) CollectAwakeCandidates(*root, *candidates);
    Wake(*candidates);
}

void World::CollectAwakeCandidates(GameObject& object, std::vector<Component*>& out) {
    // Nothing below an inactive object can be active in the hierarchy, so the whole branch is left
    // asleep.
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components_)
        if (!c->awoken_) out.push_back(c.get());
    for (Transform* child : object.transform()->children()) CollectAwakeCandidates(*child->gameObject(), out);
}

void World::Wake(std::vector<Component*>& components) {
    // Lower execution order first, then lower serial: (0, 7), (-5, 9), (0, 3) wake as (-5, 9), (0,
    // 3), (0, 7).
    const auto byOrder = [](const Component* a, const Component* b) {
        return a->executionOrder_ != b->executionOrder_ ? a->executionOrder_ < b->executionOrder_ : a->serial_ < b->serial_;
    };
    // Usually in order already (one execution order, creation order): then no sort and its buffer.
    if (!std::is_sorted(components.begin(), components.end(), byOrder))
        std::stable_sort(components.begin(), components.end(), byOrder);
    // Collected before the first Awake, since the raw pointers in `components` may dangle once
    // handlers run.
    const auto lives = lifeLists_.Borrow();
    for (Component* c : components) lives->push_back(c->Life());
    for (const auto& life : *lives) {
        auto* c = static_cast<Component*>(life->target);
        // Checked again for each component: an earlier Awake may have deleted it, woken it already
        // or deactivated its object.
        if (!c || c->awoken_ || !c->gameObject()->activeInHierarchy()) continue;
        // Set before the call, so that waking triggered from inside Awake does not run it a second
        // time.
        c->awoken_ = true;
        c->Awake();
        if (life->target)
            if (auto* b = c->AsBehaviour()) Refresh(*b);
    }
}

void World::Refresh(Behaviour& b) {
    const bool wanted = b.awoken_ && b.enabled_ && b.gameObject()->activeInHierarchy();
    // enableNotified_ holds the last state sent, which keeps OnEnable and OnDisable strictly
    // alternating.
    if (wanted == b.enableNotified_) return;
    Notify(b, wanted);
}

void World::Notify(Behaviour& b, bool enabled) {
    // Recorded before the handler runs, so a Refresh made from inside it compares against the new
    // state and does not send the same message again.
    b.enableNotified_ = enabled;
    if (enabled) {
        b.Enlist();
        b.OnEnable();
        return;
    }
    // Delisted after OnDisable even when the handler destroyed the component's object: deletion waits
    // for the end of the frame.
    b.OnDisable();
    b.Delist();
}

void World::Refresh(GameObject& root) {
    {
        const auto sleeping = componentLists_.Borrow();
        CollectAwakeCandidates(root, *sleeping);
        Wake(*sleeping);
    }
    // Everything already awake follows its new state.
    const auto livesLease = lifeLists_.Borrow();
    const auto stackLease = objectLists_.Borrow();
    std::vector<std::shared_ptr<LifeBlock>>& lives = *livesLease;
    std::vector<GameObject*>& stack = *stackLease;
    stack.push_back(&root);
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->components_)
            if (c->AsBehaviour()) lives.push_back(c->Life());
        const auto& children = o->transform()->children();
        // Pushed in reverse so that they pop in sibling order: children A, B, C go on as C, B, A,
        // and A's subtree is finished before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    for (const auto& life : lives)
        if (life->target) Refresh(*static_cast<Behaviour*>(static_cast<Component*>(life->target)));
}

void World::RunStarts() {
    // Starts may register new components: they wait in pendingStart_ for the next frame.
    std::vector<StartEntry>& batch = startBatch_;
    std::vector<StartEntry>& waiting = startWaiting_;
    // `batch` was left empty by the previous run, so pendingStart_ is now empty and ready for what
    // the Starts register.
    batch.swap(pendingStart_);
    const auto byOrder = [](const StartEntry& a, const StartEntry& b) { return a.key < b.key; };
    if (!std::is_sorted(batch.begin(), batch.end(), byOrder)) std::stable_sort(batch.begin(), batch.end(), byOrder);
    for (const StartEntry& e : batch) {
        // The life check must come first: e.behaviour is a raw pointer, valid only while the
        // target is set.
        if (!e.life->target || e.behaviour->destroyPending_) continue;  // destroyed before its first frame
        Behaviour& b = *e.behaviour;
        // Asleep, disabled or inactive behaviours keep their place in the queue and are tried
        // again next frame.
        if (!b.awoken_ || !b.isActiveAndEnabled()) {
            waiting.push_back(e);
            continue;
        }
        // UpdateStepping reads started_, so the flag comes first; Start comes last because it may
        // change or destroy the behaviour.
        b.started_ = true;
        UpdateStepping(b);
        b.Start();
    }
    pendingStart_.insert(pendingStart_.begin(), waiting.begin(), waiting.end());
    batch.clear();
    waiting.clear();
}

void World::RunFixedUpdate() { fixedUpdate_.Walk([](Behaviour& b) { b.FixedUpdate(); }); }
void World::RunUpdate() { update_.Walk([](Behaviour& b) { b.Update(); }); }
void World::RunLateUpdate() { lateUpdate_.Walk([](Behaviour& b) { b.LateUpdate(); }); }

// Marks the whole subtree at once, so RunStarts passes over its behaviours and a later Destroy of
// a descendant returns early instead of queueing it again.
void World::MarkPending(GameObject& object) {
    object.destroyPending_ = true;
    for (const auto& c : object.components_) c->destroyPending_ = true;
    for (Transform* child : object.transform()->children()) MarkPending(*child->gameObject());
}

void World::Destroy(Object& target) {
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        if (object->destroyPending_) return;
        MarkPending(*object);
    } else if (auto* c = dynamic_cast<Component*>(&target)) {
        if (dynamic_cast<Transform*>(c)) throw std::logic_error("a Transform cannot be destroyed; destroy its object");
        if (c->destroyPending_) return;
        c->destroyPending_ = true;
    } else {
        throw std::logic_error("Destroy: not a scene object");
    }
    // Queues the life rather than the pointer: if the target is deleted with a parent first,
    // FlushDestroyed sees an empty target and skips it.
    destroyQueue_.push_back(target.Life());
}

void World::DestroyDelayed(Object& target, double due) { delayedDestroy_.push_back({target.Life(), due}); }

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = *object.transform()->root()->gameObject();
    if (&root != &object) Log::Warning("DontDestroyOnLoad on \"{}\" keeps its root \"{}\"", object.name(), root.name());
    if (root.scene() && root.scene()->live()) MoveToRoot(root, persistent_);
}

void World::FlushDestroyed(double now) {
    // Destroy only queues, so the list can be compacted in place.
    size_t kept = 0;
    // Entries not yet due slide to the front, and dead ones drop out. With dues 1, 5, 2 and now 3,
    // the first and third are queued, 5 moves to slot 0 and the list shrinks to one.
    for (size_t i = 0; i < delayedDestroy_.size(); ++i) {
        DelayedDestroy& d = delayedDestroy_[i];
        if (!d.life->target) continue;
        if (d.due <= now)
            Destroy(*d.life->target);
        else
            delayedDestroy_[kept++] = std::move(d);
    }
    delayedDestroy_.resize(kept);
    const auto batch = lifeLists_.Borrow();
    // Handlers may queue more while a batch runs; the swap gives them an empty queue, and the loop
    // repeats until nothing is added.
    while (!destroyQueue_.empty()) {
        batch->swap(destroyQueue_);
        for (const auto& life : *batch)
            if (life->target) DestroyNow(*life->target);
        batch->clear();
    }
}

void World::DestroyNow(Object& target) {
    if (auto* object = dynamic_cast<GameObject*>(&target)) return DestroySubtree(*object);
    auto& c = static_cast<Component&>(target);
    // Held by value so it can still be read after a handler has caused the component's deletion;
    // each step below checks it again before using `c`.
    auto life = c.Life();
    if (auto* b = c.AsBehaviour()) {
        if (b->enableNotified_) Notify(*b, false);
    }
    if (life->target && c.awoken_) c.OnDestroy();
    if (!life->target) return;
    auto& list = c.gameObject()->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    // Must precede the erase, which deletes the component while the step lists could still refer
    // to it.
    StopStepping(c);
    list.erase(it);
}

void World::DestroySubtree(GameObject& object) {
    auto life = object.Life();
    const auto componentsLease = lifeLists_.Borrow();
    const auto stackLease = objectLists_.Borrow();
    std::vector<std::shared_ptr<LifeBlock>>& components = *componentsLease;
    std::vector<GameObject*>& stack = *stackLease;
    stack.push_back(&object);
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyPending_ = true;
        for (const auto& c : o->components_) components.push_back(c->Life());
        const auto& children = o->transform()->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    // Every OnDisable in the subtree runs before the first OnDestroy, so no OnDestroy sees a
    // sibling or child that is yet to be disabled.
    for (const auto& l : components)
        if (auto* b = l->target ? static_cast<Component*>(l->target)->AsBehaviour() : nullptr; b && b->enableNotified_) Notify(*b, false);
    for (const auto& l : components)
        if (auto* c = static_cast<Component*>(l->target); c && c->awoken_) c->OnDestroy();
    if (!life->target) return;
    Transform* t = object.transform();
    // Just the top object is unlinked, from its parent or its scene's roots; the descendants'
    // links disappear along with the subtree.
    if (Transform* parent = t->parent())
        std::erase(parent->children_, t);
    else
        RemoveRoot(object);
    DeleteObject(object);
}

void World::DeleteObject(GameObject& object) {
    const auto children = transformLists_.Borrow();
    children->assign(object.transform()->children().begin(), object.transform()->children().end());
    for (Transform* child : *children) DeleteObject(*child->gameObject());
    // Read after the children are gone, because their removals may have moved this object to
    // another slot.
    const size_t index = object.worldIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    // Fills the gap with the last object instead of shifting the rest: removing slot 1 of 5 moves
    // the object from slot 4 to slot 1 and updates its worldIndex_.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->worldIndex_ = index;
    }
    objects_.pop_back();
    // Components go before the object so their references read as none during the rest of teardown.
    while (!owned->components_.empty()) {
        StopStepping(*owned->components_.back());
        owned->components_.pop_back();
    }
}

void World::UnloadActiveScene(const std::string& nextName) {
    for (GameObject* root : std::vector<GameObject*>(active_->roots_)) Destroy(*root);
    // A time of -1 runs the queue but leaves delayed destructions due at 0 or later waiting; those
    // whose target dies here are dropped by the next flush.
    FlushDestroyed(-1);
    // The old scene must last until the flush is over, since RemoveRoot reaches it through each
    // root's scene_.
    active_ = std::make_unique<Scene>(nextName, Scene::Kind::Live);
}

void World::Clear() {
    for (Scene* scene : {active_.get(), &persistent_, &templates_})
        for (GameObject* root : std::vector<GameObject*>(scene->roots_)) Destroy(*root);
    FlushDestroyed(-1);
    delayedDestroy_.clear();
}

}  // namespace engine
