/*
 * Feeds scripted pointer events through the engine's input queue, one frame at a time, and checks
 * what the pointer poll reports about the primary pointer going down. Each frame's events are
 * queued first, then Step runs the frame, and only then is the poll read. One Engine serves all
 * frames of a case, so pointers held from earlier frames still count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/input/InputQueue.h"
#include "tests/support/TestEngine.h"

using engine::Engine;
using engine::InputQueue;
using engine::Vector2;

namespace {

/// One pointer event queued for a frame.
struct Event {
    enum { Down, Move, Up } kind;
    int id;
    Vector2 at;
};

/// The frames of a script: the events of each, and where the primary pointer went down in it (none
/// when it did not).
struct Frame {
    std::vector<Event> events;
    // Also empty while the primary pointer is merely held, as only the frame of the press counts.
    std::optional<Vector2> primaryDown;
};

void Queue(InputQueue& input, const Event& e) {
    if (e.kind == Event::Down) input.PointerDown(e.id, e.at);
    if (e.kind == Event::Move) input.PointerMove(e.id, e.at);
    if (e.kind == Event::Up) input.PointerUp(e.id, e.at);
}

}  // namespace

// In the second case finger 2 lands while finger 1 is still held, so it is not primary even though
// finger 0 has lifted. Finger 7 is, because by then no finger is down; its id plays no part.
TEST(PointerPoll, ThePrimaryPointerIsTheMouseOrTheFirstFingerAndCountsOnlyInTheFrameItWentDown) {
    constexpr int mouse = InputQueue::kMouse;
    struct Case {
        const char* name;
        std::vector<Frame> frames;
    };
    const Case cases[] = {
        {"mouse press, hold, release, press again",
         {{{{Event::Down, mouse, {10, 20}}}, Vector2{10, 20}},
          {{{Event::Move, mouse, {30, 40}}}, std::nullopt},
          {{{Event::Up, mouse, {30, 40}}}, std::nullopt},
          {{{Event::Down, mouse, {5, 6}}}, Vector2{5, 6}}}},
        {"a second finger is not primary, not even after the first lifts",
         {{{{Event::Down, 0, {1, 1}}}, Vector2{1, 1}},
          {{{Event::Down, 1, {2, 2}}}, std::nullopt},
          {{{Event::Up, 0, {1, 1}}, {Event::Down, 2, {3, 3}}}, std::nullopt},
          {{{Event::Up, 1, {2, 2}}, {Event::Up, 2, {3, 3}}}, std::nullopt},
          {{{Event::Down, 7, {4, 4}}}, Vector2{4, 4}}}},
        {"two presses in one frame report the first",
         {{{{Event::Down, 0, {1, 1}}, {Event::Up, 0, {1, 1}}, {Event::Down, 3, {9, 9}}}, Vector2{1, 1}}}},
        {"moves alone are no press", {{{{Event::Move, mouse, {1, 1}}}, std::nullopt}, {{}, std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine eng(testsupport::TestOptions());
        for (size_t f = 0; f < c.frames.size(); ++f) {
            for (const Event& e : c.frames[f].events) Queue(eng.Input(), e);
            eng.Step(1.0f / 60);
            const engine::PointerPoll& poll = eng.pointerPoll();
            EXPECT_EQ(poll.primaryWentDown(), c.frames[f].primaryDown.has_value()) << "frame " << f;
            // The position is compared only when a press was both expected and reported; a
            // disagreement has already failed above.
            if (c.frames[f].primaryDown && poll.primaryWentDown()) {
                EXPECT_EQ(poll.primaryDownPosition(), *c.frames[f].primaryDown) << "frame " << f;
            }
        }
    }
}
