/*
 * Drives whole engine instances and checks which lifecycle callbacks components receive, and in
 * what order. Probes append "label.Callback" lines to one journal that they all share, and the
 * tests compare it as an exact list after adding, enabling, stepping or destroying something.
 * Waking is journalled at once, while Start and the update phases wait for Engine::Step, so tests
 * clear the journal between the two to look at one stage alone. Some tests compare without
 * clearing first, so the journal has to be empty when a test begins.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectUtility.h"
#include "engine/runtime/Engine.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using engine::Engine;
using engine::GameObject;
using testsupport::Probe;

namespace {
// Returned by reference, so clear() here empties the very list the probes write to.
std::vector<std::string>& journal() { return Probe::Journal(); }

// The label is set only after AddComponent returns. On an active object Awake and OnEnable are
// therefore journalled as "probe.", and only later callbacks carry the given label.
Probe* AddProbe(GameObject* o, const std::string& label) {
    auto* p = o->AddComponent<Probe>();
    p->label = label;
    return p;
}
}  // namespace

TEST(Lifecycle, AddComponentWakesAtOnceAndStartsBeforeFirstStep) {
    Engine eng(testsupport::TestOptions());
    GameObject* o = GameObject::Create("o");
    // Awake runs inside AddComponent, before the label is set: journal shows the default label.
    o->AddComponent<Probe>()->label = "a";
    EXPECT_EQ(journal(), (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
    journal().clear();
    eng.Step(0.02f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
    Engine eng(testsupport::TestOptions());
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child");
    // Parenting has to come before AddComponent: the child would otherwise still be active, and
    // the probe would wake on the spot.
    child->transform()->SetParent(parent->transform());
    auto* p = child->AddComponent<Probe>();
    eng.Step(0.02f);
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(p->awoken());
    parent->SetActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
    // Deactivating the parent reaches the child's component too, although the child's own active
    // flag is never touched.
    parent->SetActive(false);
    EXPECT_EQ(journal().back(), "probe.OnDisable");
}

TEST(Lifecycle, DisabledBehaviourSkipsStepsAndStartWaitsForEnable) {
    Engine eng(testsupport::TestOptions());
    GameObject* o = GameObject::Create("o");
    Probe* p = AddProbe(o, "p");
    p->SetEnabled(false);
    // Drops the entries from waking and from SetEnabled(false), so that the next check sees only
    // what the step adds.
    journal().clear();
    eng.Step(0.02f);
    EXPECT_TRUE(journal().empty());
    p->SetEnabled(true);
    eng.Step(0.02f);
    // OnEnable comes from SetEnabled itself; Start was held back while disabled and runs in the
    // following step, ahead of that step's FixedUpdate.
    EXPECT_EQ(journal(), (std::vector<std::string>{"p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
}

TEST(Lifecycle, ExecutionOrderWakesEarlyTypesFirstWithinABuild) {
    Engine eng(testsupport::TestOptions());
    eng.LoadScene("Order");  // lists a Probe, then an EarlyProbe
    // Awake and OnEnable run as a pair for each component, so the early one is already enabled
    // before the late one wakes.
    EXPECT_EQ(journal(), (std::vector<std::string>{"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable"}));
    journal().clear();
    eng.Step(0.01f);  // below the fixed step: no FixedUpdate
    // Stepping goes phase by phase, not object by object: both Starts, then both Updates, then
    // both LateUpdates.
    EXPECT_EQ(journal(), (std::vector<std::string>{"early.Start", "late.Start", "early.Update", "late.Update",
                                                   "early.LateUpdate", "late.LateUpdate"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Behaviour {
        bool done = false;
        void Update() override {
            // Without this guard the second step would add another Probe and its wake entries
            // would spoil the final comparison.
            if (done) return;
            done = true;
            auto* p = gameObject()->AddComponent<Probe>();
            p->label = "late";
        }
    };
    Engine eng(testsupport::TestOptions());
    GameObject::Create("o")->AddComponent<Spawner>();
    eng.Step(0.01f);
    // The new component wakes inside Update but gets neither Update nor LateUpdate in that frame.
    // The entries say "probe" because the label is assigned after AddComponent.
    EXPECT_EQ(journal(), (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
    journal().clear();
    eng.Step(0.01f);  // the accumulator reaches the fixed step: the new component takes it too
    EXPECT_EQ(journal(), (std::vector<std::string>{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, FixedStepsFollowTheAccumulator) {
    Engine eng(testsupport::TestOptions());
    AddProbe(GameObject::Create("o"), "p");
    // The journal isn't cleared in this test, so the counts are running totals over all steps so
    // far.
    auto fixedCount = [] { return std::count(journal().begin(), journal().end(), "p.FixedUpdate"); };
    eng.Step(0.01f);
    EXPECT_EQ(fixedCount(), 0);
    eng.Step(0.01f);
    EXPECT_EQ(fixedCount(), 1);
    // With a fixed step of 0.02, the two earlier steps of 0.01 made one fixed update. Another 0.05
    // gives two more with 0.01 left over, three in total.
    eng.Step(0.05f);
    EXPECT_EQ(fixedCount(), 3);
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrameAndRefsReadAsNone) {
    struct Killer : engine::Behaviour {
        engine::Ref<GameObject> victim;
        void Update() override {
            // The Ref reads as false once its object is destroyed, so Destroy is not called on a
            // dead victim in a later frame.
            if (victim) engine::Destroy(victim.get());
        }
    };
    Engine eng(testsupport::TestOptions());
    GameObject* victim = GameObject::Create("victim");
    AddProbe(victim, "v");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(victim->transform());
    engine::Ref<Probe> childProbe = AddProbe(child, "c");
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    killer->victim = victim;
    engine::Ref<GameObject> ref = victim;
    journal().clear();
    eng.Step(0.01f);
    // Still stepped in the frame of the Destroy call; gone afterwards, children with it.
    EXPECT_EQ(journal(), (std::vector<std::string>{"v.Start", "c.Start", "v.Update", "c.Update", "v.LateUpdate",
                                                   "c.LateUpdate", "v.OnDisable", "c.OnDisable", "v.OnDestroy",
                                                   "c.OnDestroy"}));
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(childProbe == nullptr);
    // Using a dead Ref throws instead of touching the destroyed object.
    EXPECT_THROW(ref->name(), engine::DeadReferenceError);
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
}

TEST(Lifecycle, DelayedDestroyWaitsForItsTime) {
    Engine eng(testsupport::TestOptions());
    engine::Ref<GameObject> o = GameObject::Create("o");
    engine::Destroy(o.get(), 0.5f);
    // The checks fall at 0.4 and 0.6 seconds, on either side of the 0.5 delay, so rounding in the
    // summed frame times can't decide the result.
    eng.Advance(0.4f, 0.1f);
    EXPECT_TRUE(o);
    eng.Advance(0.2f, 0.1f);
    EXPECT_FALSE(o);
}

TEST(Lifecycle, DestroyingAComponentLeavesTheObject) {
    Engine eng(testsupport::TestOptions());
    GameObject* o = GameObject::Create("o");
    engine::Ref<Probe> p = AddProbe(o, "p");
    engine::Destroy(p.get());
    EXPECT_TRUE(p);  // until the end of the frame
    eng.Step(0.01f);
    EXPECT_FALSE(p);
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_NE(GameObject::Find("o"), nullptr);
}

TEST(Lifecycle, OnlyTypesOverridingStepsAreVisited) {
    EXPECT_EQ(engine::StepMaskOf<testsupport::QuietProbe>(), 0u);
    // Compares the whole mask, so a missing bit and an extra one both fail. It is worked out from
    // the type alone, with no engine or instance.
    EXPECT_EQ(engine::StepMaskOf<Probe>(),
              engine::StepUpdate | engine::StepLateUpdate | engine::StepFixedUpdate | engine::StepStart);
}

TEST(Lifecycle, DestroyedBeforeItsFirstFrameNeverStarts) {
    Engine eng(testsupport::TestOptions());
    Probe* p = AddProbe(GameObject::Create("o"), "p");
    engine::Destroy(p->gameObject());
    // Clearing after Destroy also shows that destruction is deferred: had it run at once,
    // OnDisable and OnDestroy would be wiped here and missing below.
    journal().clear();
    eng.Step(0.01f);
    // Unlike an object destroyed during Update, which finishes its frame, this one gets no Start
    // or Update. It was already awake, so it still receives OnDisable and OnDestroy.
    EXPECT_EQ(journal(), (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
}
