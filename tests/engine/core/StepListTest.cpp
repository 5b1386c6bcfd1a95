#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/StepList.h"
#include "tests/support/Probe.h"

namespace engine {
namespace {

/// Five behaviours standing by for the list; member i runs at key (0, 10 * (i + 1)).
struct Members {
    std::array<testsupport::QuietProbe, 5> b;
    static StepList::Key KeyOf(int i) { return {0, static_cast<uint64_t>(10 * (i + 1))}; }
    int IndexOf(const Behaviour& x) const {
        for (int i = 0; i < 5; ++i)
            if (&b[static_cast<size_t>(i)] == &x) return i;
        return -1;
    }
    void Join(StepList& list, int i) { list.Join(b[static_cast<size_t>(i)], KeyOf(i)); }
    void Leave(StepList& list, int i) { list.Leave(b[static_cast<size_t>(i)], KeyOf(i)); }
    /// The indices a walk visits; `during(i)` runs at each visit, before the next member is taken.
    std::vector<int> Walk(StepList& list, const std::function<void(int)>& during = {}) {
        std::vector<int> visited;
        list.Walk([&](Behaviour& x) {
            visited.push_back(IndexOf(x));
            if (during) during(visited.back());
        });
        return visited;
    }
};

TEST(StepList, WalksMembersInRunningOrderWhateverTheOrderTheyJoinedAndLeftIn) {
    StepList list;
    Members m;
    for (int i : {3, 0, 4, 1, 2}) m.Join(list, i);
    m.Leave(list, 1);  // before any walk settled it
    EXPECT_EQ(m.Walk(list), (std::vector<int>{0, 2, 3, 4}));
    m.Leave(list, 3);
    m.Join(list, 1);
    m.Leave(list, 0);
    m.Join(list, 0);  // left and joined again: one slot, never two
    EXPECT_EQ(m.Walk(list), (std::vector<int>{0, 1, 2, 4}));
    // An earlier execution order runs first whatever the serial.
    testsupport::QuietProbe early;
    list.Join(early, {-5, 999});
    std::vector<Behaviour*> walked;
    list.Walk([&](Behaviour& x) { walked.push_back(&x); });
    ASSERT_EQ(walked.size(), 5u);
    EXPECT_EQ(walked.front(), &early);
}

TEST(StepList, JoiningAndLeavingDuringAWalkCountAsOfTheMomentOfEachVisit) {
    // Members 0, 2 and 4 are in at the start; at the visit of `at`, `change` runs.
    struct Case {
        std::string what;
        int at;
        std::function<void(Members&, StepList&)> change;
        std::vector<int> visited;
        std::vector<int> next;  // the following walk
    };
    const std::vector<Case> cases = {
        {"joining ahead is visited now", 0, [](Members& m, StepList& l) { m.Join(l, 3); }, {0, 2, 3, 4}, {0, 2, 3, 4}},
        {"joining behind waits for the next walk", 2, [](Members& m, StepList& l) { m.Join(l, 1); }, {0, 2, 4}, {0, 1, 2, 4}},
        {"leaving ahead is not visited", 0, [](Members& m, StepList& l) { m.Leave(l, 4); }, {0, 2}, {0, 2}},
        {"the visited one leaves itself", 2, [](Members& m, StepList& l) { m.Leave(l, 2); }, {0, 2, 4}, {0, 4}},
        {"leaving behind and joining again", 2,
         [](Members& m, StepList& l) {
             m.Leave(l, 0);
             m.Join(l, 0);
         },
         {0, 2, 4}, {0, 2, 4}},
        {"leaving ahead and joining again is visited once", 0,
         [](Members& m, StepList& l) {
             m.Leave(l, 4);
             m.Join(l, 4);
             m.Leave(l, 2);
             m.Join(l, 2);
         },
         {0, 2, 4}, {0, 2, 4}},
        {"several join behind and ahead", 2,
         [](Members& m, StepList& l) {
             m.Join(l, 1);
             m.Join(l, 3);
             m.Leave(l, 0);
         },
         {0, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StepList list;
        Members m;
        for (int i : {0, 2, 4}) m.Join(list, i);
        bool changed = false;
        EXPECT_EQ(m.Walk(list,
                         [&](int i) {
                             if (i != c.at || changed) return;
                             changed = true;
                             c.change(m, list);
                         }),
                  c.visited);
        EXPECT_EQ(m.Walk(list), c.next);
    }
}

TEST(StepList, ManyLeavingBetweenWalksKeepTheRestInOrder) {
    StepList list;
    std::vector<testsupport::QuietProbe> b(64);
    const auto key = [](size_t i) { return StepList::Key{static_cast<int>(i % 3), i}; };
    for (size_t i = 0; i < b.size(); ++i) list.Join(b[i], key(i));
    // Every fourth leaves, in two rounds: a few left slots first, then enough to close them up.
    for (size_t round = 0; round < 2; ++round) {
        for (size_t i = round * 4; i < b.size(); i += 8) list.Leave(b[i], key(i));
        std::vector<Behaviour*> expected;
        for (size_t order = 0; order < 3; ++order)
            for (size_t i = order; i < b.size(); i += 3)
                if (i % 8 != 0 && (round == 0 || i % 8 != 4)) expected.push_back(&b[i]);
        std::vector<Behaviour*> walked;
        list.Walk([&](Behaviour& x) { walked.push_back(&x); });
        EXPECT_EQ(walked, expected) << "round " << round;
    }
}

}  // namespace
}  // namespace engine
