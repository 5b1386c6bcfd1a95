#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/ScratchVectors.h"
#include "engine/core/StepList.h"
#include "engine/core/Transform.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
struct LifeBlock;

/// Owns every game object and drives the component lifecycle: waking (Awake/OnEnable) in execution
/// order, Start before the first step, the three step lists, and end-of-frame destruction.
class World {
public:
    World();
    ~World();

    /// A new object with room for `components` components (its Transform included).
    GameObject* CreateObject(const std::string& name, Scene* scene, size_t components = 1);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }
    Scene& templateScene() { return templates_; }
    /// The scenes whose objects are found by name or type: the active one, then the persistent one.
    std::vector<Scene*> loadedScenes() { return {active_.get(), &persistent_}; }

    /// While a build is open, new components wait; EndBuild wakes the given roots' subtrees in
    /// (execution order, creation order). Scene loading and instantiation build this way.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild(std::span<GameObject* const> roots);
    /// Closes a build that failed without waking anything.
    void AbortBuild() { --buildDepth_; }
    bool building() const { return buildDepth_ > 0; }

    /// Brings every behaviour of the subtree in line with its enabled/active state (Awake, OnEnable,
    /// OnDisable as needed).
    void Refresh(GameObject& root);
    void Refresh(Behaviour& behaviour);

    void RegisterComponent(Component& c, int executionOrder, unsigned stepMask);
    /// Puts the behaviour into the step lists of its methods, or takes it out, as it is now started,
    /// enabled and active in hierarchy or not.
    void UpdateStepping(Behaviour& behaviour);
    /// Called by an object whose activeInHierarchy just changed (its subtree follows on its own).
    void ActiveInHierarchyChanged(GameObject& object);
    void MoveToRoot(GameObject& object, Scene& scene);
    void RemoveRoot(GameObject& object);

    void Destroy(Object& target);
    void DestroyDelayed(Object& target, double due);
    void DontDestroyOnLoad(GameObject& object);

    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    /// Destroys what is pending (also what OnDestroy handlers destroy) and due delayed destructions.
    void FlushDestroyed(double now);
    /// Destroys every object of the active scene now and replaces it with an empty one.
    void UnloadActiveScene(const std::string& nextName);
    /// Destroys everything (engine shutdown).
    void Clear();

    size_t objectCount() const { return objects_.size(); }
    /// Game objects created since the world began (live or not).
    uint64_t createdCount() const { return createdCount_; }
    /// The registry of one component kind (see ComponentRegistry.h).
    template <class T>
    ComponentRegistry<T>& Registry() {
        const size_t slot = RegistrySlot::Of<T>();
        if (slot >= registries_.size()) registries_.resize(slot + 1);
        if (!registries_[slot]) registries_[slot] = std::make_shared<ComponentRegistry<T>>();
        return *std::static_pointer_cast<ComponentRegistry<T>>(registries_[slot]);
    }
    /// Bumped whenever any transform's local pose or parent changes: equal values mean nothing in the
    /// world has moved in between (for caches of world positions).
    uint64_t transformEpoch() const { return transformEpoch_; }
    /// Bumped whenever any transform changes its parent.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    void HierarchyChanged() { ++hierarchyVersion_; }
    /// Called by a transform whose local pose or parent changed: bumps the epoch and, when the transform
    /// is watched or was re-parented, notes it (once until the notes are taken), so the physics world
    /// revisits only what changed.
    void TransformChanged(Transform& t, bool reparented) {
        ++transformEpoch_;
        if (reparented) t.reparented_ = true;
        if (t.noted_ || (t.watchedIn_ != watchGeneration_ && !reparented)) return;
        t.noted_ = true;
        t.noteSlot_ = static_cast<uint32_t>(changedTransforms_.size());
        changedTransforms_.push_back(&t);
    }
    /// The transforms whose pose changes are noted: the physics world watches those at or above what it
    /// simulates (anything else it can skip unseen), and forgets every watch at once when it looks anew.
    void Watch(Transform& t) { t.watchedIn_ = watchGeneration_; }
    void UnwatchAll() { ++watchGeneration_; }
    /// Called by a noted transform that is being deleted: its note is taken off the lists.
    void ForgetTransform(const Transform& t);
    /// Calls `visit` with every noted transform still alive, and forgets the notes. A visit may note
    /// transforms again (they wait for the next take) and delete noted ones (they are skipped).
    template <class Visit>
    void TakeTransformChanges(Visit&& visit);

private:
    struct StartEntry {
        Behaviour* behaviour;
        std::shared_ptr<LifeBlock> life;
        StepList::Key key;
    };
    struct DelayedDestroy {
        std::shared_ptr<LifeBlock> life;
        double due;
    };

    /// Wakes the components in (execution order, creation order); sorts the list in place.
    void Wake(std::vector<Component*>& components);
    /// Sends OnEnable or OnDisable, with the registration hooks around them.
    void Notify(Behaviour& b, bool enabled);
    /// Takes the behaviour out of the step lists for good, before it is deleted.
    void StopStepping(Component& component);
    void SetStepping(Behaviour& behaviour, bool stepping);
    static StepList::Key KeyOf(const Component& c);
    void MarkPending(GameObject& object);
    void DestroyNow(Object& target);
    void DestroySubtree(GameObject& object);
    void DeleteObject(GameObject& object);
    void CollectAwakeCandidates(GameObject& object, std::vector<Component*>& out);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unique_ptr<Scene> active_;
    Scene persistent_{"DontDestroyOnLoad", Scene::Kind::Persistent};
    Scene templates_{"Templates", Scene::Kind::Templates};
    StepList update_, lateUpdate_, fixedUpdate_;
    std::vector<StartEntry> pendingStart_;
    // Working lists of waking, refreshing and destroying (handlers they call may need their own), and of
    // the step lists, kept so that objects coming, going and switching on and off allocate nothing.
    ScratchVectors<Component*> componentLists_;
    ScratchVectors<std::shared_ptr<LifeBlock>> lifeLists_;
    ScratchVectors<GameObject*> objectLists_;
    ScratchVectors<Transform*> transformLists_;
    std::vector<StartEntry> startBatch_, startWaiting_;
    std::vector<std::shared_ptr<LifeBlock>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroy_;
    int buildDepth_ = 0;
    uint64_t nextSerial_ = 1;
    uint64_t transformEpoch_ = 0;
    uint32_t watchGeneration_ = 1;  // a transform is watched when its watchedIn_ equals it
    uint64_t hierarchyVersion_ = 0;
    uint64_t createdCount_ = 0;
    // Noted transforms, each at its noteSlot_; a deleted one leaves its slot null. While the notes are
    // taken, those not yet visited are in takenTransforms_ and new notes go to changedTransforms_.
    std::vector<Transform*> changedTransforms_;
    std::vector<Transform*> takenTransforms_;
    std::vector<std::shared_ptr<void>> registries_;  // by RegistrySlot
};

template <class Visit>
void World::TakeTransformChanges(Visit&& visit) {
    takenTransforms_.swap(changedTransforms_);
    // By index: a visit may clear a later slot.
    for (size_t i = 0; i < takenTransforms_.size(); ++i) {
        Transform* t = takenTransforms_[i];
        if (!t) continue;
        t->noted_ = false;
        visit(*t);
        t->reparented_ = false;
    }
    takenTransforms_.clear();
}

template <class T>
ComponentRegistry<T>& ComponentRegistry<T>::Of(World& world) {
    return world.Registry<T>();
}

}  // namespace engine
