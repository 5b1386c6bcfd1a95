#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/RepeatEvery.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

using engine::Engine;
using engine::GameObject;

namespace {

/// Records delayed calls and routine resumptions with the game time they ran at.
class Timed : public engine::Behaviour {
public:
    std::vector<std::string> log;
    void A() { log.push_back("A@" + Now()); }
    void B() { log.push_back("B@" + Now()); }
    void Tick() { log.push_back("tick"); }
    void SelfCancel() {
        log.push_back("once");
        CancelInvoke("SelfCancel");
    }
    engine::Routine Counting() {
        log.push_back("r0@" + Now());
        co_await engine::NextFrame{};
        log.push_back("r1@" + Now());
        co_await engine::WaitForSeconds{0.3f};
        log.push_back("r2@" + Now());
        co_await engine::WaitUntil{[this] { return flag; }};
        log.push_back("r3@" + Now());
    }
    bool flag = false;
    static std::string Now() {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", engine::Time::time());
        return buf;
    }
};

Timed* MakeTimed() { return GameObject::Create("timed")->AddComponent<Timed>(); }

/// Writes its number into a shared log each time one of its calls or routines runs.
class Numbered : public engine::Behaviour {
public:
    std::vector<int>* log = nullptr;
    int id = 0;
    void Note() { log->push_back(id); }
    engine::Routine Every(float seconds) {
        for (;;) {
            Note();
            co_await engine::WaitForSeconds{seconds};
        }
    }
};

}  // namespace

TEST(Scheduler, DelayedCallsRunInDueOrderAndCanBeCancelledByName) {
    Engine eng(testsupport::TestOptions());
    Timed* t = MakeTimed();
    t->Invoke("B", &Timed::B, 0.5f);
    t->Invoke("A", &Timed::A, 0.2f);
    t->Invoke("A2", &Timed::A, 0.7f);
    EXPECT_TRUE(t->IsInvoking("A2"));
    t->CancelInvoke("A2");
    EXPECT_FALSE(t->IsInvoking("A2"));
    EXPECT_TRUE(t->IsInvoking());
    eng.Advance(1.0f, 0.1f);
    EXPECT_EQ(t->log, (std::vector<std::string>{"A@0.2", "B@0.5"}));
    EXPECT_FALSE(t->IsInvoking());
}

TEST(Scheduler, ZeroDelayStillWaitsForTheFrame) {
    Engine eng(testsupport::TestOptions());
    Timed* t = MakeTimed();
    t->Invoke("A", &Timed::A, 0);
    EXPECT_TRUE(t->log.empty());
    eng.Step(0.1f);
    EXPECT_EQ(t->log, (std::vector<std::string>{"A@0.1"}));
}

TEST(Scheduler, RepeatingCallsUntilCancelledFromInside) {
    Engine eng(testsupport::TestOptions());
    Timed* t = MakeTimed();
    t->InvokeRepeating("Tick", &Timed::Tick, 0.1f, 0.2f);
    t->InvokeRepeating("SelfCancel", &Timed::SelfCancel, 0, 0.1f);
    eng.Advance(0.6f, 0.1f);
    EXPECT_EQ(std::count(t->log.begin(), t->log.end(), "tick"), 3);  // 0.1, 0.3, 0.5
    EXPECT_EQ(std::count(t->log.begin(), t->log.end(), "once"), 1);
}

TEST(Scheduler, RoutineWaitsForFramesSecondsAndConditions) {
    Engine eng(testsupport::TestOptions());
    Timed* t = MakeTimed();
    t->StartCoroutine("Counting", t->Counting());
    EXPECT_EQ(t->log, (std::vector<std::string>{"r0@0.0"}));  // runs to its first wait at once
    eng.Advance(0.5f, 0.1f);
    EXPECT_EQ(t->log, (std::vector<std::string>{"r0@0.0", "r1@0.1", "r2@0.4"}));
    t->flag = true;
    eng.Step(0.1f);
    EXPECT_EQ(t->log.back(), "r3@0.6");
}

TEST(Scheduler, DisablingKeepsCallsAndRoutinesButDestroyEndsThem) {
    Engine eng(testsupport::TestOptions());
    Timed* t = MakeTimed();
    t->Invoke("A", &Timed::A, 0.2f);
    t->StartCoroutine("Counting", t->Counting());
    t->SetEnabled(false);
    t->gameObject()->SetActive(false);
    eng.Advance(0.2f, 0.1f);
    EXPECT_EQ(t->log, (std::vector<std::string>{"r0@0.0", "r1@0.1", "A@0.2"}));

    Timed* u = MakeTimed();
    u->Invoke("A", &Timed::A, 0.1f);
    u->StartCoroutine("Counting", u->Counting());
    engine::Destroy(u->gameObject());
    eng.Step(0.1f);  // the destruction lands at the end of this frame
    eng.Step(0.1f);
    EXPECT_EQ(eng.scheduler().size(), 1u);  // only t's routine is left
}

TEST(Scheduler, StopCoroutineByNameStopsOnlyThatRoutine) {
    Engine eng(testsupport::TestOptions());
    Timed* t = MakeTimed();
    t->StartCoroutine("first", t->Counting());
    t->StartCoroutine("second", t->Counting());
    t->StopCoroutine("first");
    eng.Step(0.1f);
    EXPECT_EQ(std::count(t->log.begin(), t->log.end(), "r1@0.1"), 1);
    t->StopAllCoroutines();
    eng.Advance(1.0f, 0.1f);
    EXPECT_EQ(t->log.size(), 3u);
}

TEST(Scheduler, AnEntryReusedAfterItsRoutineOrCallEndedCarriesNothingOfItsPast) {
    Engine eng(testsupport::TestOptions());
    Timed* t = MakeTimed();
    Timed* gone = MakeTimed();
    gone->StartCoroutine("Counting", gone->Counting());
    t->Invoke("A", &Timed::A, 0.1f);
    engine::Destroy(gone->gameObject());
    eng.Step(0.1f);  // A runs; gone is destroyed at the end of the frame
    eng.Step(0.1f);  // and its routine's entry is let go
    ASSERT_EQ(eng.scheduler().size(), 0u);

    t->Invoke("B", &Timed::B, 0.2f);
    t->StartCoroutine("second", t->Counting());
    EXPECT_FALSE(t->IsInvoking("A"));
    EXPECT_TRUE(t->IsInvoking("B"));
    t->StopCoroutine("Counting");  // the name of the routine whose entry this may be
    eng.Advance(0.6f, 0.1f);
    EXPECT_EQ(t->log, (std::vector<std::string>{"A@0.1", "r0@0.2", "r1@0.3", "B@0.4", "r2@0.6"}));
}

TEST(Scheduler, ACallThatCancelsOthersInItsFrameEndsThemWhetherTheyRanAlreadyOrNot) {
    struct Peer : engine::Behaviour {
        std::vector<std::string>* log = nullptr;
        std::vector<Peer*> others;
        void Beat() { log->push_back(name() + "@" + Timed::Now()); }
        void CancelOthers() {
            Beat();
            for (Peer* p : others) p->CancelInvoke();
        }
    };
    Engine eng(testsupport::TestOptions());
    std::vector<std::string> log;
    const auto make = [&log](const std::string& name) {
        auto* p = GameObject::Create(name)->AddComponent<Peer>();
        p->log = &log;
        return p;
    };
    Peer* ranBefore = make("ran before");
    Peer* canceller = make("canceller");
    Peer* dueAfter = make("due after");
    canceller->others = {ranBefore, dueAfter};
    ranBefore->InvokeRepeating("beat", &Peer::Beat, 0.1f, 0.1f);
    canceller->InvokeRepeating("cancel", &Peer::CancelOthers, 0.1f, 0.1f);
    dueAfter->InvokeRepeating("beat", &Peer::Beat, 0.1f, 0.1f);
    eng.Advance(0.3f, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"ran before@0.1", "canceller@0.1", "canceller@0.2", "canceller@0.3"}));
    EXPECT_EQ(eng.scheduler().size(), 1u);
    EXPECT_FALSE(ranBefore->IsInvoking());
    EXPECT_TRUE(canceller->IsInvoking("cancel"));
}

TEST(Scheduler, ManyEntriesRunInDueOrderWithTiesInSchedulingOrder) {
    // Times are multiples of an eighth of a second, exact in binary, so entries due together tie exactly.
    constexpr float kFrame = 0.125f;
    Engine eng(testsupport::TestOptions());
    std::vector<int> log;
    const auto make = [&log](int id) {
        auto* n = GameObject::Create("n")->AddComponent<Numbered>();
        n->log = &log;
        n->id = id;
        return n;
    };

    // Calls with few distinct delays, some cancelled and some of their owners destroyed while they wait
    // among the others: by delay, ties in the order they were scheduled.
    std::mt19937 random(11);
    std::vector<std::pair<int, int>> expected;  // (frames of delay, id)
    for (int id = 0; id < 300; ++id) {
        Numbered* n = make(id);
        const int frames = 2 + static_cast<int>(random() % 8);  // after the frame the destruction lands in
        n->Invoke("note", &Numbered::Note, kFrame * static_cast<float>(frames));
        if (id % 7 == 0) n->CancelInvoke("note");
        if (id % 11 == 3) engine::Destroy(n->gameObject());
        if (id % 7 != 0 && id % 11 != 3) expected.emplace_back(frames, id);
    }
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> expectedOrder;
    for (const auto& e : expected) expectedOrder.push_back(e.second);
    eng.Advance(12 * kFrame, kFrame);
    EXPECT_EQ(log, expectedOrder);

    // Routines of rhythms of one, two and three frames, started in turn: those that ran go back among
    // those still waiting, and every frame runs the due ones in the order they were started.
    constexpr int kRoutines = 30;
    const auto rhythm = [](int id) { return 1 + id % 3; };
    for (int id = 0; id < kRoutines; ++id) {
        Numbered* n = make(id);
        n->StartCoroutine("every", n->Every(kFrame * static_cast<float>(rhythm(id))));
    }
    for (int frame = 1; frame <= 7; ++frame) {
        log.clear();
        eng.Step(kFrame);
        std::vector<int> due;
        for (int id = 0; id < kRoutines; ++id)
            if (frame % rhythm(id) == 0) due.push_back(id);
        EXPECT_EQ(log, due) << "frame " << frame;
    }
}

namespace {

/// Runs the same set of repeated actions through coroutines written out or through RepeatEvery, among
/// delayed calls, over uneven frames; returns what ran when, in order.
std::vector<std::string> RunRepeats(bool useRepeatEvery) {
    Engine eng(testsupport::TestOptions());
    std::vector<std::string> log;
    struct Repeater : engine::Behaviour {
        std::vector<std::string>* log = nullptr;
        int runs = 0;
        engine::Routine Written(float seconds, std::function<void()> action) {
            for (;;) {
                action();
                co_await engine::WaitForSeconds{seconds};
            }
        }
        void Call() { log->push_back(name() + " call@" + std::to_string(engine::Time::time())); }
    };
    const auto start = [&](const std::string& name, float seconds, std::function<void(Repeater&)> extra) {
        auto* r = GameObject::Create(name)->AddComponent<Repeater>();
        r->log = &log;
        auto action = [r, extra] {
            ++r->runs;
            r->log->push_back(r->name() + " #" + std::to_string(r->runs) + "@" + std::to_string(engine::Time::time()));
            if (extra) extra(*r);
        };
        r->StartCoroutine("repeat", useRepeatEvery ? engine::RepeatEvery(seconds, action) : r->Written(seconds, action));
        r->Invoke("call", &Repeater::Call, seconds * 1.5f);
        return r;
    };
    start("every frame", 0, {});
    start("tenth", 0.1f, {});
    start("quarter", 0.25f, {});
    start("stops itself", 0.05f, [](Repeater& r) {
        if (r.runs == 3) r.StopCoroutine("repeat");
    });
    start("cancel invoke spares it", 0.1f, [](Repeater& r) { r.CancelInvoke(); });
    Repeater* doomed = start("destroyed", 0.1f, {});
    Repeater* stopped = start("stopped from outside", 0.07f, {});
    std::mt19937 random(5);
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 20) engine::Destroy(doomed->gameObject());
        if (frame == 30) stopped->StopAllCoroutines();
        eng.Step(0.005f + 0.001f * static_cast<float>(random() % 40));
    }
    log.push_back("entries left " + std::to_string(eng.scheduler().size()));
    return log;
}

}  // namespace

TEST(Scheduler, RepeatEveryRunsAsTheCoroutineWrittenOutWould) {
    const std::vector<std::string> written = RunRepeats(false);
    const std::vector<std::string> repeated = RunRepeats(true);
    EXPECT_EQ(repeated, written);
    // The log shows each kind of repeat at work.
    for (const char* expected : {"every frame #61@", "stops itself #3@", "cancel invoke spares it #5@", "destroyed #3@"})
        EXPECT_TRUE(std::any_of(repeated.begin(), repeated.end(), [&](const std::string& line) { return line.starts_with(expected); })) << expected;
    EXPECT_FALSE(std::any_of(repeated.begin(), repeated.end(), [](const std::string& l) { return l.starts_with("stops itself #4"); }));
    EXPECT_EQ(repeated.back(), "entries left 4");  // every frame, tenth, quarter, cancel invoke spares it
}
