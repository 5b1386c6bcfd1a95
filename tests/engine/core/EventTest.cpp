/*
 * Pins down how Event treats its listeners: calling order, duplicates, removal by identity or by
 * handle, and changes made while a raise is running. Listeners append their name and the argument
 * to a log, so one comparison shows who ran, in what order and in which raise. Tracked and
 * SelfDestroying offer a LifeToken, through which the event learns that a listener object is gone.
 * Recorder has none, so it must outlive its registration.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Log = std::vector<std::string>;

/// A listener object without a life token: always called.
struct Recorder {
    Log* log;
    std::string name;
    void OnHit(int value) { log->push_back(name + std::to_string(value)); }
    void OnMiss(int value) { log->push_back(name + "miss" + std::to_string(value)); }
};

/// A listener object that reports its own destruction through a life token.
struct Tracked {
    Log* log;
    // The number has no meaning; only the lifetime counts. Resetting the token makes the object
    // look destroyed while it still exists.
    std::shared_ptr<int> token = std::make_shared<int>(0);
    // A weak pointer lets the event notice the end of the object without keeping the token alive.
    std::weak_ptr<const void> LifeToken() const { return token; }
    void OnHit(int value) { log->push_back("tracked" + std::to_string(value)); }
};

// If the trait missed a LifeToken, its owner would be treated as always alive, so this is checked
// at compile time.
static_assert(engine::HasLifeToken<Tracked>);
static_assert(!engine::HasLifeToken<Recorder>);

class EventTest : public ::testing::Test {
protected:
    // The name is captured by value, as the argument is usually a temporary that is gone before
    // the event is raised.
    auto Record(const std::string& name) {
        return [this, name](int value) { log.push_back(name + std::to_string(value)); };
    }

    Log log;
    engine::Event<int> event;
    Recorder a{&log, "a"};
    Recorder b{&log, "b"};
};

TEST_F(EventTest, CallsListenersInOrderAddedIncludingDuplicates) {
    event.AddListener(&a, &Recorder::OnHit);
    event.AddListener(Record("fn"));
    event.AddListener(&b, &Recorder::OnHit);
    event.AddListener(&a, &Recorder::OnHit);
    event.Invoke(1);
    EXPECT_EQ(log, (Log{"a1", "fn1", "b1", "a1"}));
    EXPECT_EQ(event.ListenerCount(), 4u);
}

TEST_F(EventTest, RemoveByIdentityTakesMostRecentMatchOnly) {
    event.AddListener(&a, &Recorder::OnHit);
    event.AddListener(Record("fn"));
    event.AddListener(&a, &Recorder::OnHit);
    event.RemoveListener(&a, &Recorder::OnHit);
    event.Invoke(1);
    // Had the older of the two equal entries been removed, the log would read fn1, a1.
    EXPECT_EQ(log, (Log{"a1", "fn1"}));
}

TEST_F(EventTest, RemoveByIdentityIgnoresOtherObjectOrMethod) {
    struct Case {
        const char* what;
        Recorder* obj;
        void (Recorder::*method)(int);
    };
    // Each case differs from the registered pair in one half only, so a match on just the object
    // or just the method would remove the listener and fail.
    for (const Case& c : {Case{"other object", &b, &Recorder::OnHit}, Case{"other method", &a, &Recorder::OnMiss}}) {
        SCOPED_TRACE(c.what);
        engine::Event<int> e;
        e.AddListener(&a, &Recorder::OnHit);
        e.RemoveListener(c.obj, c.method);
        EXPECT_EQ(e.ListenerCount(), 1u);
    }
}

TEST_F(EventTest, RemoveByHandle) {
    const auto first = event.AddListener(Record("first"));
    const auto second = event.AddListener(Record("second"));
    // Zero is never given out, so a Handle set to 0 can stand for "not registered".
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    event.RemoveListener(first);
    event.RemoveListener(first);  // already gone: no-op
    event.RemoveListener(0);      // never valid: no-op
    event.Invoke(1);
    EXPECT_EQ(log, (Log{"second1"}));
}

TEST_F(EventTest, RemoveAllListeners) {
    event.AddListener(&a, &Recorder::OnHit);
    event.AddListener(Record("fn"));
    event.RemoveAllListeners();
    event.Invoke(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(EventTest, ListenerRemovingItselfRunsOnceAndOthersContinue) {
    // Declared before the listener, which captures it by reference. It gets its value once
    // AddListener returns, which is before the first raise.
    engine::Event<int>::Handle self = 0;
    self = event.AddListener([&](int value) {
        log.push_back("self" + std::to_string(value));
        event.RemoveListener(self);
    });
    event.AddListener(&a, &Recorder::OnHit);
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(log, (Log{"self1", "a1", "a2"}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST_F(EventTest, ListenerRemovedByEarlierOneIsNotCalled) {
    event.AddListener([&](int) { event.RemoveListener(&a, &Recorder::OnHit); });
    event.AddListener(&a, &Recorder::OnHit);
    event.AddListener(&b, &Recorder::OnHit);
    event.Invoke(1);
    // Removing the second entry during the raise must not make the walk skip the third.
    EXPECT_EQ(log, (Log{"b1"}));
    EXPECT_EQ(event.ListenerCount(), 2u);
}

TEST_F(EventTest, RemoveAllDuringRaiseStopsTheRest) {
    event.AddListener([&](int) { event.RemoveAllListeners(); });
    event.AddListener(&a, &Recorder::OnHit);
    event.Invoke(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(EventTest, ListenerAddedDuringRaiseWaitsForNextRaise) {
    bool added = false;
    // Adds several listeners, then reads its own small (inline-stored) capture: the running
    // listener must not be moved or freed by the growth.
    event.AddListener([this, &added](int value) {
        // Only the first raise adds listeners, so the second one shows exactly the four added
        // before.
        if (!std::exchange(added, true)) {
            for (int i = 0; i < 4; ++i) event.AddListener(&a, &Recorder::OnHit);
        }
        log.push_back("adder" + std::to_string(value));
    });
    event.Invoke(1);
    EXPECT_EQ(log, (Log{"adder1"}));
    log.clear();
    event.Invoke(2);
    EXPECT_EQ(log, (Log{"adder2", "a2", "a2", "a2", "a2"}));
}

TEST_F(EventTest, NestedRaiseSeesRemovalsOfInnerRaise) {
    bool nested = false;
    engine::Event<int>::Handle once = 0;
    event.AddListener([&](int value) {
        log.push_back("outer" + std::to_string(value));
        if (!std::exchange(nested, true)) event.Invoke(value + 10);
    });
    once = event.AddListener([&](int value) {
        log.push_back("once" + std::to_string(value));
        event.RemoveListener(once);
    });
    event.AddListener(&a, &Recorder::OnHit);
    event.Invoke(1);
    // The first listener raises again with 11 from inside the raise with 1. The inner raise calls
    // all three, and "once" removes itself there. Back in the outer raise it is skipped, so there
    // is no once1 and only a1 follows.
    EXPECT_EQ(log, (Log{"outer1", "outer11", "once11", "a11", "a1"}));
    EXPECT_EQ(event.ListenerCount(), 2u);
}

TEST_F(EventTest, ExpiredLifeTokenIsSkippedAndDropped) {
    Tracked tracked{&log};
    event.AddListener(&tracked, &Tracked::OnHit);
    event.AddListener(&a, &Recorder::OnHit);
    event.Invoke(1);
    tracked.token.reset();
    // The expired listener is left out of the count at once, without waiting for another raise.
    EXPECT_EQ(event.ListenerCount(), 1u);
    event.Invoke(2);
    EXPECT_EQ(log, (Log{"tracked1", "a1", "a2"}));
}

// HasListeners tells whether a raise would call anyone, whatever way the listeners went.
TEST_F(EventTest, HasListenersFollowsAddingRemovingAndExpiry) {
    using Event = engine::Event<int>;
    struct Case {
        const char* name;
        std::function<void(Event&, Recorder&, Tracked&)> change;  // on an event that has both listeners
        bool expected;
    };
    const Case cases[] = {
        {"both still there", [](Event&, Recorder&, Tracked&) {}, true},
        {"one removed", [](Event& e, Recorder& r, Tracked&) { e.RemoveListener(&r, &Recorder::OnHit); }, true},
        {"one removed, the other expired",
         [](Event& e, Recorder& r, Tracked& tracked) {
             e.RemoveListener(&r, &Recorder::OnHit);
             tracked.token.reset();
         },
         false},
        {"all removed", [](Event& e, Recorder&, Tracked&) { e.RemoveAllListeners(); }, false},
        {"all removed by a listener while raised, asked during that raise",
         [](Event& e, Recorder&, Tracked&) {
             // Starts as true, so the check below also fails if the listener never ran.
             bool during = true;
             e.AddListener([&](int) {
                 e.RemoveAllListeners();
                 during = e.HasListeners();
             });
             e.Invoke(1);
             EXPECT_FALSE(during);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event e;
        Recorder recorder{&log, "r"};
        Tracked tracked{&log};
        EXPECT_FALSE(e.HasListeners());
        e.AddListener(&recorder, &Recorder::OnHit);
        e.AddListener(&tracked, &Tracked::OnHit);
        c.change(e, recorder, tracked);
        EXPECT_EQ(e.HasListeners(), c.expected);
        // Ties the two queries together: HasListeners must agree with the count in every case,
        // expired listeners included.
        EXPECT_EQ(e.HasListeners(), e.ListenerCount() > 0);
    }
}

TEST_F(EventTest, ObjectDestroyedByEarlierListenerIsNotCalled) {
    auto tracked = std::make_unique<Tracked>(Tracked{&log});
    // Destroys the object while the raise is under way, so the event's plain pointer to it no
    // longer points to anything. The token therefore has to be tested right before each call; a
    // test at the start of the raise would be too early.
    event.AddListener([&](int) { tracked.reset(); });
    event.AddListener(tracked.get(), &Tracked::OnHit);
    event.Invoke(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(event.ListenerCount(), 1u);
}

/// A listener that destroys itself (through its owner) while it is being called.
struct SelfDestroying {
    Log* log;
    // Points to the test's own unique_ptr that holds this object, which lets OnHit end its own
    // life.
    std::unique_ptr<SelfDestroying>* owner;
    std::shared_ptr<int> token = std::make_shared<int>(0);
    std::weak_ptr<const void> LifeToken() const { return token; }
    void OnHit(int value) {
        log->push_back("self" + std::to_string(value));
        owner->reset();  // nothing of this object may be touched from here on
    }
};

TEST_F(EventTest, ListenerDestroyedDuringItsOwnCallIsDroppedAndTheRestRun) {
    auto self = std::make_unique<SelfDestroying>();
    self->log = &log;
    // Set after construction, since it needs the address of the pointer that holds the object.
    self->owner = &self;
    event.AddListener(self.get(), &SelfDestroying::OnHit);
    event.AddListener(&a, &Recorder::OnHit);
    event.Invoke(1);
    // Makes sure that the object really was destroyed during the call; without this the test could
    // pass for the wrong reason.
    EXPECT_EQ(self, nullptr);
    EXPECT_EQ(event.ListenerCount(), 1u);
    event.Invoke(2);
    EXPECT_EQ(log, (Log{"self1", "a1", "a2"}));
}

TEST_F(EventTest, ThrowingListenerLeavesEventUsable) {
    bool shouldThrow = true;
    const auto later = event.AddListener(Record("later"));
    event.AddListener(&a, &Recorder::OnHit);
    event.AddListener([&](int) {
        if (!shouldThrow) return;
        event.RemoveListener(later);
        throw std::runtime_error("listener failed");
    });
    event.AddListener(&b, &Recorder::OnHit);
    EXPECT_THROW(event.Invoke(1), std::runtime_error);
    // The third listener throws, so b, the fourth, is not reached in this raise.
    EXPECT_EQ(log, (Log{"later1", "a1"}));

    shouldThrow = false;
    log.clear();
    event.AddListener(Record("new"));
    event.Invoke(2);
    // "later" stays removed although the raise that removed it ended in an exception. "new" runs
    // in the very next raise, so the event must not believe that the failed raise is still going
    // on; otherwise it would hold the new listener back.
    EXPECT_EQ(log, (Log{"a2", "b2", "new2"}));
    // The four are a, the listener that threw, b and "new".
    EXPECT_EQ(event.ListenerCount(), 4u);
}

TEST_F(EventTest, MovedEventKeepsListeners) {
    event.AddListener(&a, &Recorder::OnHit);
    // Registrations travel with the move: the new event calls the same Recorder, and nothing is
    // expected of the old one.
    engine::Event<int> moved = std::move(event);
    moved.Invoke(1);
    EXPECT_EQ(log, (Log{"a1"}));
}

struct Switch {
    int flips = 0;
    void OnFlip() { ++flips; }
};

// Covers argument lists other than the single int used above: none, a reference, and a bool
// through Multicast.
TEST(EventSignatures, ZeroArgReferenceAndBoolEventsDeliverArguments) {
    Switch s;
    engine::Event<> flipped;
    flipped.AddListener(&s, &Switch::OnFlip);
    flipped.Invoke();
    EXPECT_EQ(s.flips, 1);

    const std::string name = "raft";
    const std::string* seen = nullptr;
    engine::Event<const std::string&> named;
    named.AddListener([&](const std::string& n) { seen = &n; });
    named.Invoke(name);
    EXPECT_EQ(seen, &name);  // passed by reference, not copied

    // Both values are sent and compared in order, so a result stuck at true or false would show.
    std::vector<bool> outcomes;
    engine::Multicast<bool> won;
    won.AddListener([&](bool win) { outcomes.push_back(win); });
    won.Invoke(true);
    won.Invoke(false);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}

}  // namespace
