/*
 * Checks activeInHierarchy and the per-frame steps against a slow, direct definition while objects
 * are switched, re-parented and moved between scenes. One test applies random changes and compares
 * after each, one makes its change from inside a running Update, and one adds a component from
 * each kind of step. Stepper and Probe record into static logs shared by their instances, so the
 * tests that read a log clear it right before the frame they examine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

/// activeInHierarchy as the definition reads: the object and every ancestor active, the root in a
/// live scene.
bool ActiveByDefinition(const GameObject& o) {
    for (const Transform* t = o.transform(); t; t = t->parent()) {
        if (!t->gameObject()->activeSelf()) return false;
        // Only the root's scene is asked, and only once every object on the way up has proved
        // active.
        if (!t->parent()) return t->gameObject()->scene()->live();
    }
    // Reached only for an object without a transform, since the loop otherwise returns at the root
    // at the latest.
    return false;
}

/// Counts its steps and writes its updates into a shared log.
struct Stepper : Behaviour {
    // A function-local static, so the entries stay across engines and cases until someone clears
    // them.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    int updates = 0;
    int lateUpdates = 0;
    std::function<void()> onUpdate;
    void Update() override {
        ++updates;
        Log().push_back(name());
        // The callback is moved out of the member before it is called, so it runs in one Update
        // only and may even set a new one.
        if (onUpdate) std::exchange(onUpdate, {})();
    }
    void LateUpdate() override { ++lateUpdates; }
};

TEST(ActiveInHierarchy, FollowsEveryActivationReparentingAndSceneMoveAndSoDoTheSteps) {
    Engine eng(testsupport::TestOptions());
    World& world = eng.world();
    std::vector<GameObject*> objects;
    std::vector<Stepper*> steppers;
    for (int i = 0; i < 12; ++i) {
        objects.push_back(GameObject::Create(std::string(1, static_cast<char>('a' + i))));
        steppers.push_back(objects.back()->AddComponent<Stepper>());
    }
    // Added last and without a Stepper, so objects[i] and steppers[i] still belong together for
    // the first twelve, and a pick among all but the last element leaves this one out.
    GameObject* dormant = world.CreateObject("dormant", &world.templateScene());  // never active
    objects.push_back(dormant);
    // A fixed seed repeats the same operations on each run, so a failure reported for a round can
    // be reproduced. Adding or removing a pick changes everything drawn after it.
    std::mt19937 rng(7);
    const auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    for (int round = 0; round < 300; ++round) {
        for (int op = 0; op < 3; ++op) {
            GameObject* o = objects[pick(objects.size() - 1)];  // the dormant root itself is never moved
            switch (pick(5)) {
                case 0:
                case 1:
                    o->SetActive(!o->activeSelf());
                    break;
                case 2: {
                    // One time in four the object becomes a root. Otherwise any of the 13 objects
                    // may be the parent, the dormant one included, so whole subtrees enter and
                    // leave a scene that is not live.
                    GameObject* parent = pick(4) == 0 ? nullptr : objects[pick(objects.size())];
                    // Putting an object under itself or one of its descendants would make a cycle.
                    // The break leaves only the switch, so the comparison below still runs.
                    if (parent && (parent == o || parent->transform()->IsChildOf(o->transform()))) break;
                    o->transform()->SetParent(parent ? parent->transform() : nullptr, pick(2) == 0);
                    break;
                }
                case 3:
                    // An object whose scene is not live, such as one under the dormant root, is
                    // left where it is.
                    if (o->scene()->live()) DontDestroyOnLoad(o);
                    break;
                default: {
                    Stepper* s = steppers[pick(steppers.size())];
                    // Switches the behaviour and not its object: activeInHierarchy must stay the
                    // same, while the update count below must follow.
                    s->SetEnabled(!s->enabled());
                }
            }
            // All objects are compared after each operation, because one change can alter the
            // state of a whole subtree.
            for (GameObject* x : objects) ASSERT_EQ(x->activeInHierarchy(), ActiveByDefinition(*x)) << x->name() << " in round " << round;
        }
        // The counters run on through all the rounds, so the frame is judged by the difference.
        std::vector<int> before;
        for (Stepper* s : steppers) before.push_back(s->updates);
        eng.Step(0.01f);
        for (size_t i = 0; i < steppers.size(); ++i) {
            // Expects exactly one update, so a Stepper switched off and on again between two
            // frames must be neither lost nor visited twice.
            const bool steps = steppers[i]->enabled() && ActiveByDefinition(*objects[i]);
            ASSERT_EQ(steppers[i]->updates - before[i], steps ? 1 : 0) << objects[i]->name() << " in round " << round;
        }
    }
}

TEST(ActiveInHierarchy, ChangesMadeDuringTheUpdateWalkCountForWhatIsStillToBeVisited) {
    // "first" runs its change in its Update; "parent" holds "third"; "shelf" is an inactive root.
    struct Case {
        std::string what;
        std::function<void(GameObject& second, GameObject& third, GameObject& parent, GameObject& shelf)> before;
        std::function<void(GameObject& second, GameObject& third, GameObject& parent, GameObject& shelf)> change;
        std::vector<std::string> updated;
    };
    const std::vector<Case> cases = {
        {"deactivating an ancestor ahead", {}, [](auto&, auto&, GameObject& p, auto&) { p.SetActive(false); }, {"first", "second"}},
        {"re-parenting ahead under an inactive root", {},
         [](auto&, GameObject& t, auto&, GameObject& s) { t.transform()->SetParent(s.transform()); }, {"first", "second"}},
        {"re-parenting ahead out from under an inactive root",
         [](auto&, GameObject& t, auto&, GameObject& s) { t.transform()->SetParent(s.transform()); },
         [](auto&, GameObject& t, auto&, auto&) { t.transform()->SetParent(nullptr); }, {"first", "second", "third"}},
        {"activating an ancestor ahead", [](auto&, auto&, GameObject& p, auto&) { p.SetActive(false); },
         [](auto&, auto&, GameObject& p, auto&) { p.SetActive(true); }, {"first", "second", "third"}},
        {"disabling a behaviour ahead", {},
         [](GameObject& second, auto&, auto&, auto&) { second.GetComponent<Stepper>()->SetEnabled(false); }, {"first", "third"}},
        {"off and on again ahead", {},
         [](GameObject& second, auto&, auto&, auto&) {
             second.SetActive(false);
             second.SetActive(true);
         },
         {"first", "second", "third"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine eng(testsupport::TestOptions());
        GameObject* first = GameObject::Create("first");
        GameObject* second = GameObject::Create("second");
        GameObject* parent = GameObject::Create("parent");
        GameObject* third = GameObject::Create("third");
        third->transform()->SetParent(parent->transform());
        GameObject* shelf = GameObject::Create("shelf");
        shelf->SetActive(false);
        auto* runner = first->AddComponent<Stepper>();
        second->AddComponent<Stepper>();
        auto* last = third->AddComponent<Stepper>();
        eng.Step(0.01f);  // all started
        // The preparation comes after the starting frame, so each Stepper has been started while
        // active, even when the third object is then moved under the inactive shelf.
        if (c.before) c.before(*second, *third, *parent, *shelf);
        // Set only after the starting frame; any earlier and the change would be used up there, as
        // onUpdate runs once.
        runner->onUpdate = [&] { c.change(*second, *third, *parent, *shelf); };
        Stepper::Log().clear();
        const int lateBefore = last->lateUpdates;
        eng.Step(0.01f);
        EXPECT_EQ(Stepper::Log(), c.updated);
        // LateUpdate of the same frame follows the new state too.
        const bool thirdUpdated = c.updated.back() == "third";
        EXPECT_EQ(last->lateUpdates - lateBefore, thirdUpdated ? 1 : 0);
    }
}

/// Adds a Probe in one of its step methods, once.
template <unsigned SpawningStep>
struct SpawnerIn : Behaviour {
    bool done = false;
    void Spawn() {
        // The steps run again each frame, so the flag keeps the second frame from adding another
        // Probe.
        if (std::exchange(done, true)) return;
        GameObject* o = gameObject();
        o->AddComponent<testsupport::Probe>()->label = "new";
    }
    void Update() override {
        // The template argument selects the one override that spawns; in the other two the
        // comparison is false and they do nothing.
        if (SpawningStep == StepUpdate) Spawn();
    }
    void LateUpdate() override {
        if (SpawningStep == StepLateUpdate) Spawn();
    }
    void FixedUpdate() override {
        if (SpawningStep == StepFixedUpdate) Spawn();
    }
};

TEST(ActiveInHierarchy, AComponentAddedInAnyStepTakesEveryStepOfTheNextFrame) {
    const std::vector<std::function<void(GameObject&)>> spawners = {
        [](GameObject& o) { o.AddComponent<SpawnerIn<StepUpdate>>(); },
        [](GameObject& o) { o.AddComponent<SpawnerIn<StepLateUpdate>>(); },
        [](GameObject& o) { o.AddComponent<SpawnerIn<StepFixedUpdate>>(); },
    };
    for (size_t i = 0; i < spawners.size(); ++i) {
        SCOPED_TRACE(i);
        Engine eng(testsupport::TestOptions());
        spawners[i](*GameObject::Create("o"));
        eng.Step(0.02f);  // one fixed step: the probe is added in it or after it
        testsupport::Probe::Journal().clear();
        eng.Step(0.02f);
        // Start comes first here, so it must not have run in the spawning frame, even when the
        // Probe was added in FixedUpdate, ahead of that frame's Update.
        EXPECT_EQ(testsupport::Probe::Journal(), (std::vector<std::string>{"new.Start", "new.FixedUpdate", "new.Update", "new.LateUpdate"}));
    }
}

}  // namespace
}  // namespace engine
