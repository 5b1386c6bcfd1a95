/*
 * Runs single tweens through a real engine and checks the values they write, when they start and
 * stop, and what their handles may still do afterwards. A test builds an engine, starts tweens
 * through Tweens, advances game time and reads the target back. TweenSystem's active count shows
 * whether ended tweens have left and whether slots are used again; a sequence counts in it beside
 * its members. Order matters in the tests: a handle goes stale once its tween has ended, and
 * settings such as loops and delay are chained on before the first step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"
#include "tests/support/Frame.h"
#include "tests/support/TweenSteps.h"

using engine::Ease;
using engine::Engine;
using engine::GameObject;
using engine::LoopType;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

namespace {

using testsupport::kQuarterFrame;
using testsupport::AdvanceTo;
using testsupport::NewTransform;

float X(const Transform& t) { return t.localPosition().x; }

/// Starts a tween of its own object in its first Update.
class TweenOnFirstUpdate : public engine::Behaviour {
public:
    void Update() override {
        // Without the flag a new tween would start from the current position in each frame, and
        // the x read by the test would not come from a single run.
        if (made_) return;
        made_ = true;
        Tweens::LocalMove(*transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    }

private:
    bool made_ = false;
};

}  // namespace

TEST(Tween, LoopsOfEachKindFollowTheirRule) {
    struct Case {
        const char* name;
        // Zero plays as one loop, and any negative count repeats without end.
        int32_t loops;
        LoopType type;
        std::vector<std::pair<double, float>> xAt;  // (game time, local x) samples
        bool activeAtTheEnd;
    };
    const Case cases[] = {
        {"one loop", 1, LoopType::Restart, {{0.5, 5}, {1.0, 10}, {2.0, 10}}, false},
        {"zero counts as one", 0, LoopType::Restart, {{0.5, 5}, {1.5, 10}}, false},
        {"restart", 2, LoopType::Restart, {{0.5, 5}, {1.5, 5}, {2.5, 10}}, false},
        {"yoyo ends at the start", 2, LoopType::Yoyo, {{0.5, 5}, {1.25, 7.5f}, {1.75, 2.5f}, {3.0, 0}}, false},
        {"incremental goes on", 3, LoopType::Incremental, {{0.5, 5}, {1.5, 15}, {2.5, 25}, {4.0, 30}}, false},
        {"minus one loops for ever", -1, LoopType::Restart, {{0.5, 5}, {7.5, 5}}, true},
        {"any negative loops for ever", -7, LoopType::Yoyo, {{3.25, 7.5f}, {8.25, 2.5f}}, true},
        {"endless incremental", -1, LoopType::Incremental, {{5.5, 55}}, true},
    };
    // Whole loops come first, then the part: incremental at 1.5 is one loop of 10 plus half of the
    // next, 15. Yoyo runs odd loops backwards, counting from 0, so at 3.25 it is in loop 3 and has
    // come back from 10 to 7.5, while at 8.25 it is in loop 8, going forwards, at 2.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case starts the clock at zero, so the times in the table are also
        // the tween's own.
        Engine eng(testsupport::TestOptions());
        Transform& target = NewTransform();
        const Tween tween = Tweens::LocalMove(target, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        for (const auto& [time, x] : c.xAt) {
            AdvanceTo(eng, time);
            EXPECT_NEAR(X(target), x, 1e-4f) << "at " << time;
        }
        EXPECT_EQ(tween.IsActive(), c.activeAtTheEnd);
    }
}

TEST(Tween, EachPropertyMovesFromItsValueAtTheBeginningToTheEnd) {
    using engine::RotateMode;
    namespace Quat = engine::Quat;
    struct Case {
        const char* name;
        // Some cases add the component they animate here, so make has to run before read looks it
        // up.
        std::function<Tween(GameObject&)> make;
        std::function<float(GameObject&)> read;
        float halfway;
    };
    const Case cases[] = {
        {"local scale", [](GameObject& o) { return Tweens::LocalScale(*o.transform(), {3, 1, 1}, 1); },
         [](GameObject& o) { return o.transform()->localScale().x; }, 2},
        {"world position under a moved parent",
         [](GameObject& o) { return Tweens::Move(*o.transform(), {0, 20, 0}, 1); },
         [](GameObject& o) { return o.transform()->position().y; }, 15},
        {"beyond 360 takes the long way", [](GameObject& o) { return Tweens::LocalRotate(*o.transform(), {0, 270, 0}, 1, RotateMode::Beyond360); },
         [](GameObject& o) { return o.transform()->localEulerAngles().y; }, 135},
        {"shortest way turns back", [](GameObject& o) { return Tweens::LocalRotate(*o.transform(), {0, 270, 0}, 1); },
         [](GameObject& o) { return o.transform()->localEulerAngles().y; }, 315},
        {"world rotation, shortest way under a turned parent",
         [](GameObject& o) { return Tweens::Rotate(*o.transform(), {0, 120, 0}, 1); },
         [](GameObject& o) { return o.transform()->eulerAngles().y; }, 105},
        {"anchored position", [](GameObject& o) { return Tweens::AnchorPos(*o.AddComponent<engine::RectTransform>(), {40, -8}, 1); },
         [](GameObject& o) { return o.GetComponent<engine::RectTransform>()->anchoredPosition.x; }, 20},
        {"graphic colour", [](GameObject& o) { return Tweens::GraphicColor(*o.AddComponent<engine::Image>(), {1, 0, 0, 0}, 1); },
         [](GameObject& o) { return o.GetComponent<engine::Image>()->color.a; }, 0.5f},
    };
    // The halfway values follow from the parent's pose. The world move starts at y 10 and goes to
    // 20, so 15; the world turn starts at 90 and goes to 120, so 105. A local turn to 270 the
    // shortest way is 90 degrees backwards, and half of that, -45, reads as 315; the long way
    // gives 135.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine eng(testsupport::TestOptions());
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetPosition({0, 10, 0});
        parent->transform()->SetRotation(Quat::Euler(0, 90, 0));
        GameObject* object = GameObject::Create("object");
        // With false the child keeps its local values and takes on the parent's pose, so its world
        // values start at y 10 and a heading of 90 degrees.
        object->transform()->SetParent(parent->transform(), false);
        // Linear is set here for each case: an ease left unset plays as OutQuad, which at half the
        // time is already three quarters of the way.
        const Tween tween = c.make(*object).SetEase(Ease::Linear);
        AdvanceTo(eng, 0.5);
        EXPECT_NEAR(c.read(*object), c.halfway, 1e-3f);
        AdvanceTo(eng, 1.0);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST(Tween, DelayWaitsAndTheStartValueIsTakenWhenItEnds) {
    Engine eng(testsupport::TestOptions());
    Transform& target = NewTransform();
    Tweens::LocalMove(target, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f);
    AdvanceTo(eng, 0.5);
    EXPECT_EQ(X(target), 0);
    target.SetLocalPosition({6, 0, 0});  // moved by something else during the delay
    AdvanceTo(eng, 1.5);
    // The delay ended at 1.0, so half of the run is over: halfway from 6 to 10 is 8. A start value
    // taken when the tween was made would give 5.
    EXPECT_NEAR(X(target), 8, 1e-4f);
}

TEST(Tween, PlaysInScaledTimeAndATweenMadeInAFrameFirstMovesInTheNext) {
    Engine eng(testsupport::TestOptions());
    engine::Time::SetTimeScale(0.5f);
    Transform& early = NewTransform("early");
    Tweens::LocalMove(early, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    eng.Step(kQuarterFrame);
    EXPECT_NEAR(X(early), 1.25f, 1e-4f);  // a quarter second at half speed

    // Made from Update, after the frame's clocks moved on: that frame's time is not the tween's own.
    engine::Time::SetTimeScale(1);
    auto* maker = GameObject::Create("maker")->AddComponent<TweenOnFirstUpdate>();
    // The behaviour's first Update falls in this step and makes the tween.
    eng.Step(kQuarterFrame);
    Transform& late = *maker->transform();
    EXPECT_EQ(X(late), 0);
    eng.Step(kQuarterFrame);
    // One quarter second at full speed is a quarter of the way. Had the frame of its making
    // counted as well, x would be 5.
    EXPECT_NEAR(X(late), 2.5f, 1e-4f);
}

TEST(Tween, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    struct Case {
        const char* name;
        int32_t loops;
        LoopType type;
        bool complete;
        float expectedX;
    };
    const Case cases[] = {
        {"kill", 1, LoopType::Restart, false, 2.5f},
        {"complete", 1, LoopType::Restart, true, 10},
        {"complete an even yoyo ends at the start", 2, LoopType::Yoyo, true, 0},
        {"complete three incremental loops", 3, LoopType::Incremental, true, 30},
        {"complete an endless loop ends at its end value", -1, LoopType::Yoyo, true, 10},
        {"kill an endless loop", -1, LoopType::Restart, false, 2.5f},
    };
    // Each case stops at 0.25, where x is 2.5, and Kill leaves it there. Complete goes to the end
    // of the last loop: two yoyo loops are back at 0 and three incremental ones reach 30. An
    // endless tween has no last loop, so it takes the end value of a single one, 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine eng(testsupport::TestOptions());
        Transform& target = NewTransform();
        const Tween tween = Tweens::LocalMove(target, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        AdvanceTo(eng, 0.25);
        c.complete ? tween.Complete() : tween.Kill();
        EXPECT_FALSE(tween.IsActive());
        // Well past the stop, so a tween that had only lost its handle but still played would have
        // moved the target on.
        AdvanceTo(eng, 2.0);
        EXPECT_NEAR(X(target), c.expectedX, 1e-4f);
        EXPECT_EQ(eng.GetSystem<engine::TweenSystem>()->activeCount(), 0);
    }
}

TEST(Tween, CompletingATweenStillInItsDelayTakesItsStartValueFirst) {
    Engine eng(testsupport::TestOptions());
    Transform& target = NewTransform();
    // A start other than the default scale shows which value is used: from 2 the loop step is 4 -
    // 2 = 2, while a start of 1 would make it 3 and the result 7.
    target.SetLocalScale({2, 2, 2});
    const Tween tween = Tweens::LocalScale(target, {4, 4, 4}, 1.0f).SetLoops(2, LoopType::Incremental).SetDelay(5);
    // Only a quarter second of the five-second delay passes, so the tween has not begun when it is
    // completed.
    eng.Step(kQuarterFrame);
    tween.Complete();
    EXPECT_NEAR(target.localScale().x, 6, 1e-4f);  // 2, then two steps of 2
}

TEST(Tween, StaleHandleStaysInertWhenItsSlotIsRecycled) {
    Engine eng(testsupport::TestOptions());
    Transform& first = NewTransform("first");
    Transform& second = NewTransform("second");
    const Tween old = Tweens::LocalMove(first, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    old.Kill();
    const Tween recycled = Tweens::LocalMove(second, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    ASSERT_EQ(eng.GetSystem<engine::TweenSystem>()->activeCount(), 1);  // the killed tween's slot was reused

    // Settings made through the stale handle must not reach the tween now in the slot. With a
    // delay of 3 it would still be at 0 at half a second, not at 5.
    old.SetLoops(-1).SetDelay(3).SetEase(Ease::InQuad);
    old.Complete();
    old.Kill();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(recycled.IsActive());
    AdvanceTo(eng, 0.5);
    EXPECT_NEAR(X(second), 5, 1e-4f);
    EXPECT_EQ(X(first), 0);

    // An empty sequence is discarded at its first step; a later sequence reuses the slot, and the
    // discarded one's handle neither completes nor joins into it.
    const engine::Sequence discarded = Tweens::NewSequence();
    eng.Step(kQuarterFrame);
    EXPECT_FALSE(discarded.IsActive());
    const engine::Sequence live = Tweens::NewSequence();
    Transform& third = NewTransform("third");
    // Member of the live sequence, so a call that leaked through the discarded handle would show
    // in its position.
    const Tween member = Tweens::LocalMove(third, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    ASSERT_TRUE(live.Join(member));
    discarded.Complete();
    EXPECT_FALSE(discarded.Join(Tweens::LocalScale(third, {2, 2, 2}, 1.0f)));
    EXPECT_TRUE(live.IsActive());
    eng.Step(kQuarterFrame);
    // One quarter step of its own play. Had the Complete on the discarded handle reached the live
    // sequence, x would be 10.
    EXPECT_NEAR(X(third), 2.5f, 1e-4f);
}

TEST(Tween, ATweenInASlotFreedFramesAgoPlaysOncePerFrameBesideTheOthers) {
    Engine eng(testsupport::TestOptions());
    Transform& first = NewTransform("first");
    Transform& second = NewTransform("second");
    Transform& third = NewTransform("third");
    // Short on purpose: it ends while the second tween, made after it, still plays, which leaves a
    // gap below a slot in use.
    const Tween ended = Tweens::LocalMove(first, {10, 0, 0}, 0.25f).SetEase(Ease::Linear);
    Tweens::LocalMove(second, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    AdvanceTo(eng, 0.5);  // the first has ended and left its slot, below the second's
    ASSERT_FALSE(ended.IsActive());
    const Tween later = Tweens::LocalMove(third, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    ASSERT_EQ(eng.GetSystem<engine::TweenSystem>()->activeCount(), 2);
    // The third tween gets half a second of play. Stepped twice in a frame it would reach 10, and
    // passed over it would stay at 0.
    AdvanceTo(eng, 1.0);
    EXPECT_TRUE(later.IsActive());
    EXPECT_NEAR(X(third), 5, 1e-4f);
    EXPECT_NEAR(X(second), 10, 1e-4f);
    EXPECT_NEAR(X(first), 10, 1e-4f);
}

TEST(Tween, HandlesOfAnEarlierEngineAreInert) {
    // A default handle belongs to no tween; it is declared outside the block so that it outlives
    // the engine that fills it.
    Tween earlier;
    {
        // The block ends this engine before the next one is built, so the two never exist
        // together.
        Engine eng(testsupport::TestOptions());
        earlier = Tweens::LocalMove(NewTransform(), {10, 0, 0}, 1.0f);
    }
    Engine eng(testsupport::TestOptions());
    Transform& target = NewTransform();
    // The first tween of its engine, as the earlier one was of its own, so a handle that knew only
    // a tween's place could mistake one for the other.
    const Tween current = Tweens::LocalMove(target, {10, 0, 0}, 1.0f);
    EXPECT_FALSE(earlier.IsActive());
    earlier.Complete();
    EXPECT_TRUE(current.IsActive());
    // No frame has run, so only a Complete that reached the wrong tween could have moved the
    // target.
    EXPECT_EQ(X(target), 0);
}

TEST(Tween, DestroyedTargetKillsItsTweensQuietlyInSafeMode) {
    for (const bool safeMode : {true, false}) {
        SCOPED_TRACE(safeMode ? "safe mode" : "safe mode off");
        Engine eng(testsupport::TestOptions());
        Tweens::Init({.safeMode = safeMode});
        GameObject* doomed = GameObject::Create("doomed");
        Transform& survivor = NewTransform("survivor");
        const Tween alone = Tweens::LocalMove(*doomed->transform(), {10, 0, 0}, 1.0f);
        const engine::Sequence sequence = Tweens::NewSequence();
        // The doomed object has a tween on its own and one inside a sequence, so both ways of
        // losing a target are covered.
        sequence.Join(Tweens::LocalScale(*doomed->transform(), {3, 3, 3}, 1.0f));
        sequence.Join(Tweens::LocalMove(survivor, {10, 0, 0}, 1.0f).SetEase(Ease::Linear));
        eng.Step(kQuarterFrame);
        engine::Destroy(doomed);
        // Opened just before the object goes away, so that the entries counted below come from the
        // loss of the target.
        engine::LogCapture log;
        eng.Step(kQuarterFrame);  // destroyed at the end of this frame
        // A further step, so that the tweens are checked after a frame that began without their
        // target.
        eng.Step(kQuarterFrame);
        EXPECT_FALSE(alone.IsActive());
        EXPECT_TRUE(sequence.IsActive());
        EXPECT_EQ(eng.GetSystem<engine::TweenSystem>()->activeCount(), 2);  // the sequence and the survivor's tween
        AdvanceTo(eng, 1.0);
        EXPECT_NEAR(X(survivor), 10, 1e-4f);
        // Safe mode drops the tweens without a word. With it off there are two entries, as many as
        // the doomed object had tweens.
        EXPECT_EQ(log.Entries().size(), safeMode ? 0u : 2u);
    }
}

TEST(Tween, KillByTargetTakesItsTweensOutOfSequencesToo) {
    Engine eng(testsupport::TestOptions());
    Transform& a = NewTransform("a");
    Transform& b = NewTransform("b");
    Tweens::LocalMove(a, {10, 0, 0}, 1.0f);
    const engine::Sequence sequence = Tweens::NewSequence();
    sequence.Join(Tweens::LocalScale(a, {3, 3, 3}, 1.0f));
    sequence.Join(Tweens::LocalMove(b, {10, 0, 0}, 1.0f).SetEase(Ease::Linear));
    eng.Step(kQuarterFrame);
    // The count takes in the move playing alone and the scale inside the sequence. The second call
    // finds nothing left on a.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_EQ(Tweens::Kill(a), 0);
    // Taken after the kill and compared exactly later: nothing may write to a any more, while b
    // goes on in the sequence.
    const Vector3 aPosition = a.localPosition(), aScale = a.localScale();
    AdvanceTo(eng, 0.5);
    EXPECT_EQ(a.localPosition(), aPosition);
    EXPECT_EQ(a.localScale(), aScale);
    EXPECT_NEAR(X(b), 5, 1e-4f);
    EXPECT_TRUE(sequence.IsActive());
}
