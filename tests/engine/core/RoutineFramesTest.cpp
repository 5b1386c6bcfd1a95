#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineFrames.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

using engine::RoutineFrames;

namespace {

/// Notes where its frame lies (a local kept across the wait lives in the frame), then waits one frame.
class Noting : public engine::Behaviour {
public:
    std::vector<const void*> frames;
    engine::Routine Note() {
        int marker = 0;
        frames.push_back(&marker);
        co_await engine::NextFrame{};
        marker = 1;
    }
};

}  // namespace

TEST(RoutineFrames, AFinishedRoutinesFrameGoesToTheNextRoutineAndLiveFramesNeverShareMemory) {
    engine::Engine eng(testsupport::TestOptions());
    auto* noting = engine::GameObject::Create("noting")->AddComponent<Noting>();
    noting->StartCoroutine("a", noting->Note());
    noting->StartCoroutine("b", noting->Note());
    ASSERT_EQ(noting->frames.size(), 2u);
    EXPECT_NE(noting->frames[0], noting->frames[1]);
    const size_t keptWhileBusy = RoutineFrames::kept();
    eng.Step(0.1f);  // both finish
    EXPECT_EQ(RoutineFrames::kept(), keptWhileBusy + 2);
    noting->StartCoroutine("c", noting->Note());
    EXPECT_EQ(RoutineFrames::kept(), keptWhileBusy + 1);
    EXPECT_TRUE(noting->frames[2] == noting->frames[0] || noting->frames[2] == noting->frames[1]);
}

TEST(RoutineFrames, SizesShareAFrameOnlyWithinTheirClassAndLargeOnesAreNotKept) {
    struct Case {
        size_t freed;
        size_t asked;
        bool reused;
    } cases[] = {
        {1, 64, true},  // one class holds sizes 1 to 64
        {64, 65, false},
        {100, 128, true},
        {RoutineFrames::kLargestPooled, RoutineFrames::kLargestPooled - 63, true},
        {RoutineFrames::kLargestPooled + 1, RoutineFrames::kLargestPooled + 1, false},
    };
    for (const Case& c : cases) {
        void* live = RoutineFrames::Allocate(c.asked);  // stays in use throughout: nothing may land on it
        std::memset(live, 0x5a, c.asked);
        void* freed = RoutineFrames::Allocate(c.freed);
        std::memset(freed, 0, c.freed);
        const bool pooled = c.freed <= RoutineFrames::kLargestPooled;
        const size_t kept = RoutineFrames::kept();
        RoutineFrames::Release(freed, c.freed);
        EXPECT_EQ(RoutineFrames::kept(), kept + (pooled ? 1 : 0)) << c.freed;
        void* again = RoutineFrames::Allocate(c.asked);
        if (pooled) {  // a large block goes back to the heap, which may or may not hand it out again
            EXPECT_EQ(again == freed, c.reused) << c.freed << " then " << c.asked;
        }
        EXPECT_NE(again, live);
        std::memset(again, 0, c.asked);
        const std::vector<unsigned char> expected(c.asked, 0x5a);
        EXPECT_EQ(std::memcmp(live, expected.data(), c.asked), 0) << c.asked;
        RoutineFrames::Release(again, c.asked);
        RoutineFrames::Release(live, c.asked);
    }
}
