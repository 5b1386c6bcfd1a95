/*
 * Plays tweens grouped in sequences and checks where the group's one clock puts each member, which
 * additions are refused, and how a sequence ends. Each test builds an engine first, makes
 * transforms and tweens in it, then advances game time and reads the transforms back. Additions
 * have to come before the first step, since a sequence or tween that has stepped is refused. The
 * moves are mostly linear runs to x = 10, so a position tells directly how long a member has
 * played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestEngine.h"
#include "tests/support/Frame.h"
#include "tests/support/TweenSteps.h"

using engine::Ease;
using engine::Engine;
using engine::GameObject;
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using engine::Tweens;

namespace {

using testsupport::kQuarterFrame;
using testsupport::AdvanceTo;
using testsupport::NewTransform;

// Linear, so a one-second move from 0 stands at ten times the seconds it has played, and a wrong
// start time shows up as a wrong x.
Tween MoveX(Transform& t, float seconds) { return Tweens::LocalMove(t, {10, 0, 0}, seconds).SetEase(Ease::Linear); }

}  // namespace

TEST(Sequence, AppendJoinAndInsertPlaceTweensOnOneClock) {
    Engine eng(testsupport::TestOptions());
    Transform &a = NewTransform("a"), &b = NewTransform("b"), &c = NewTransform("c"), &d = NewTransform("d");
    const Sequence sequence = Tweens::NewSequence();
    ASSERT_TRUE(sequence.Append(MoveX(a, 1)));                // 0 .. 1
    ASSERT_TRUE(sequence.Join(MoveX(b, 1).SetDelay(0.5f)));   // placed with a at 0; its delay: 0.5 .. 1.5
    ASSERT_TRUE(sequence.Append(MoveX(c, 0.5f)));             // after everything so far: 1.5 .. 2
    ASSERT_TRUE(sequence.Insert(0.25f, MoveX(d, 0.5f)));      // 0.25 .. 0.75
    // The clock starts with the sequence, so the first frame after it is 0.25 s in.
    const std::vector<std::pair<double, std::vector<float>>> xAt = {
        {0.25, {2.5f, 0, 0, 0}},
        {0.5, {5, 0, 0, 5}},
        {1.0, {10, 5, 0, 10}},
        {1.75, {10, 10, 5, 10}},
        {2.0, {10, 10, 10, 10}},
    };
    // At 1.0, for instance, b has played 0.5 s of its second and stands at 5, while c has not
    // begun and d, over since 0.75, stays at 10.
    for (const auto& [time, expected] : xAt) {
        AdvanceTo(eng, time);
        const std::vector<float> xs = {a.localPosition().x, b.localPosition().x, c.localPosition().x, d.localPosition().x};
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4f) << "tween " << i << " at " << time;
    }
    EXPECT_FALSE(sequence.IsActive());
}

TEST(Sequence, JoinAfterInsertPlacesWithTheInsertedTween) {
    Engine eng(testsupport::TestOptions());
    Transform &a = NewTransform("a"), &b = NewTransform("b");
    const Sequence sequence = Tweens::NewSequence();
    sequence.Insert(1, MoveX(a, 1));
    // Join takes the start of the tween inserted at 1, so at 1.5 both are halfway. Placed at 0
    // instead, b would already have reached 10.
    sequence.Join(MoveX(b, 1));
    AdvanceTo(eng, 1.5);
    EXPECT_NEAR(a.localPosition().x, 5, 1e-4f);
    EXPECT_NEAR(b.localPosition().x, 5, 1e-4f);
}

TEST(Sequence, RefusedAdditionsLeaveTheTweenPlayingOnItsOwn) {
    Engine eng(testsupport::TestOptions());
    // The verbose level makes refusals write log entries, which the count further down relies on.
    Tweens::Init({.logLevel = engine::TweenLogLevel::Verbose});
    Transform &member = NewTransform("member"), &loner = NewTransform("loner"), &endless = NewTransform("endless");
    const Sequence sequence = Tweens::NewSequence();
    ASSERT_TRUE(sequence.Join(Tweens::LocalMove(endless, {0, 1, 0}, 1).SetLoops(-1)));
    const Tween started = MoveX(member, 1);
    // This step makes both the first sequence and the started tween too old to be combined with
    // others.
    eng.Step(kQuarterFrame);

    engine::LogCapture log;
    // Made after the step, so late has not stepped itself: where it is refused, the reason lies in
    // the sequence or the time given.
    const Tween late = MoveX(loner, 1);
    const Sequence fresh = Tweens::NewSequence();
    struct Case {
        const char* name;
        bool accepted;
    };
    // The initialisers run in order, so late belongs to no sequence until the last case, where s
    // takes it before fresh is asked.
    const Case cases[] = {
        {"join into a sequence that has stepped", sequence.Join(late)},
        {"append a tween that has stepped", fresh.Append(started)},
        {"insert at a negative time", fresh.Insert(-1, late)},
        {"append after an endless tween", [&] {
             const Sequence s = Tweens::NewSequence();
             s.Join(Tweens::LocalMove(endless, {0, 2, 0}, 1).SetLoops(-1));
             // The endless member has no end, so there is no time at which an appended tween could
             // start.
             return s.Append(Tweens::LocalScale(endless, {2, 2, 2}, 1));
         }()},
        {"join a tween into a second sequence", [&] {
             const Sequence s = Tweens::NewSequence();
             s.Join(late);
             return fresh.Join(late);
         }()},
    };
    for (const Case& c : cases) EXPECT_FALSE(c.accepted) << c.name;
    EXPECT_EQ(log.Entries().size(), std::size(cases));  // the verbose level says why, once each

    // The refused tween plays on its own clock from its making.
    const double madeAt = eng.time().time;
    eng.Step(kQuarterFrame);
    EXPECT_NEAR(loner.localPosition().x, 10 * (eng.time().time - madeAt), 1e-4f);
}

TEST(Sequence, CompleteJumpsEveryMemberToItsEndAndKillLeavesThemWhereTheyAre) {
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "complete" : "kill");
        Engine eng(testsupport::TestOptions());
        Transform &a = NewTransform("a"), &b = NewTransform("b"), &c = NewTransform("c");
        const Sequence sequence = Tweens::NewSequence();
        sequence.Append(MoveX(a, 1));
        sequence.Append(Tweens::LocalScale(b, {3, 3, 3}, 1).SetLoops(2, engine::LoopType::Incremental));
        // Joined to the scale that was appended after a, so c too starts at 1 and has not begun
        // when the sequence is stopped at 0.5.
        sequence.Join(Tweens::LocalMove(c, {0, 4, 0}, 1).SetLoops(-1, engine::LoopType::Yoyo));
        AdvanceTo(eng, 0.5);
        // At 0.5 only a has moved, to 5. Kill leaves it there and b and c at their initial values;
        // Complete also takes the members that have not begun to their ends.
        complete ? sequence.Complete() : sequence.Kill();
        EXPECT_FALSE(sequence.IsActive());
        // The members go with the sequence: none may stay behind as an active tween.
        EXPECT_EQ(eng.GetSystem<engine::TweenSystem>()->activeCount(), 0);
        // Time runs past the planned end, so a member that still played would move off the
        // expected values.
        AdvanceTo(eng, 3);
        EXPECT_NEAR(a.localPosition().x, complete ? 10 : 5, 1e-4f);
        EXPECT_NEAR(b.localScale().x, complete ? 5 : 1, 1e-4f);      // 1, then two steps of 2
        EXPECT_NEAR(c.localPosition().y, complete ? 4 : 0, 1e-4f);   // an endless tween ends at its end value
    }
}

TEST(Sequence, KillingOneMemberByHandleLetsTheOthersPlayOn) {
    Engine eng(testsupport::TestOptions());
    Transform &a = NewTransform("a"), &b = NewTransform("b");
    const Sequence sequence = Tweens::NewSequence();
    const Tween first = MoveX(a, 1);
    sequence.Join(first);
    sequence.Join(MoveX(b, 1));
    AdvanceTo(eng, 0.5);
    // Completing a at 0.5 puts it at 10 at once and leaves the sequence's clock alone, so b still
    // arrives at 1.0. With its last member over, the sequence ends too.
    first.Complete();
    EXPECT_NEAR(a.localPosition().x, 10, 1e-4f);
    EXPECT_TRUE(sequence.IsActive());
    AdvanceTo(eng, 1.0);
    EXPECT_NEAR(b.localPosition().x, 10, 1e-4f);
    EXPECT_FALSE(sequence.IsActive());
}
