/*
 * Checks how a component plays groups of tween entries on its own object, by stepping an engine in
 * quarter-second frames and reading the position, scale, colour and tween count back. MakeAnimated
 * builds the object inactive, fills in the component's public fields and then wakes it, so the
 * waking code sees the finished configuration. A self-playing component snaps to its rest pose and
 * starts when enabled, while one with controlableByScript waits for a play request. Entries ease
 * linearly, so the expected values are plain proportions of the elapsed time. Each test builds an
 * Engine of its own before it creates objects, and tween counts therefore start from zero.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>
#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/math/Quat.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/animations/AnimationSettingsObject.h"
#include "game/presentation/animations/TweenAppendSequence.h"
#include "tests/support/TestEngine.h"
#include "tests/support/Frame.h"
#include "tests/support/TweenSteps.h"

using engine::Engine;
using engine::GameObject;
using engine::Vector3;
using Orbel::Animations::AnimationSettingsObject;
using Orbel::Animations::TweenAppendSequence;
using AnimTypes = TweenAppendSequence::AnimTypes;
using Entry = TweenAppendSequence::Animations;
using Group = TweenAppendSequence::AnimationsSimultanious;

namespace {

using testsupport::kQuarterFrame;
using testsupport::AdvanceTo;

Entry MakeEntry(AnimTypes type, Vector3 changeVector, float duration, float delay = 0) {
    Entry e;
    e.animType = type;
    e.Ease = engine::Ease::Linear;
    e.changeVector = changeVector;
    e.duration = duration;
    e.delay = delay;
    return e;
}

/// An object with a TweenAppendSequence configured before it wakes (an interface element when `ui`).
TweenAppendSequence* MakeAnimated(const std::function<void(TweenAppendSequence&)>& configure, bool ui = false) {
    GameObject* object = GameObject::Create("animated");
    // Inactive before the component is added; otherwise it would wake with empty fields and take
    // its rest values too early.
    object->SetActive(false);
    if (ui) {
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Image>();
    }
    auto* animated = object->AddComponent<TweenAppendSequence>();
    // Switched off before configure runs, so a test can still switch it on. Left on without an
    // asset, it would log a warning.
    animated->_useDefaultClickAnim = false;
    configure(*animated);
    // Wakes the component. A self-playing one is already in its rest pose when this returns, but
    // its tweens need engine steps to move.
    object->SetActive(true);
    return animated;
}

float ScaleX(const TweenAppendSequence& a) { return a.transform()->localScale().x; }
float X(const TweenAppendSequence& a) { return a.transform()->localPosition().x; }

int ActiveTweens(Engine& eng) { return eng.GetSystem<engine::TweenSystem>()->activeCount(); }

}  // namespace


TEST(TweenAppendSequence, SelfPlayingStartsEveryGroupTogetherEachEntryAfterItsOwnDelay) {
    Engine eng(testsupport::TestOptions());
    auto* animated = MakeAnimated([](TweenAppendSequence& t) {
        t._animationsSequence = {Group{{MakeEntry(AnimTypes::movement, {10, 0, 0}, 1)}, {}},
                                 Group{{MakeEntry(AnimTypes::scale, {3, 3, 3}, 0.5f, 0.5f)}, {}}};
    });
    // Built in the first frame, on the sequence's clock that started at creation.
    const std::vector<std::tuple<double, float, float>> at = {{0.25, 2.5f, 1}, {0.75, 7.5f, 2}, {1.0, 10, 3}};
    // The scale entry waits 0.5 s and then runs 0.5 s, so at 0.75 it is halfway from 1 to 3, which
    // is 2. Groups played one after the other would still show scale 1 there, because the movement
    // takes the whole first second.
    for (const auto& [time, x, scale] : at) {
        AdvanceTo(eng, time);
        EXPECT_NEAR(X(*animated), x, 1e-4f) << time;
        EXPECT_NEAR(ScaleX(*animated), scale, 1e-4f) << time;
    }
}

TEST(TweenAppendSequence, RestartEntryReplaysFromTheRestPoseAndReenablingCancelsAPendingRestart) {
    Engine eng(testsupport::TestOptions());
    Group group{{MakeEntry(AnimTypes::movement, {10, 0, 0}, 1)}, {}};
    // Delay and duration add up: 0.5 + 1 gives a restart 1.5 s after the build. The movement ends
    // after 1 s, so the object rests at 10 for a while before it snaps back.
    group.animationsSimultanious.push_back(MakeEntry(AnimTypes::restartAnim, {}, 1, 0.5f));
    auto* animated = MakeAnimated([&](TweenAppendSequence& t) { t._animationsSequence = {group}; });
    // Built at 0.25; the restart comes 1.5 s later, snaps to rest and builds again in the next frame,
    // whose tween first moves the frame after.
    const std::vector<std::pair<double, float>> firstRound = {{1.5, 10}, {1.75, 0}, {2.0, 0}, {2.25, 2.5f}, {2.5, 5}};
    for (const auto& [time, x] : firstRound) {
        AdvanceTo(eng, time);
        EXPECT_NEAR(X(*animated), x, 1e-4f) << time;
    }
    // Off and on again at 2.5: the restart due at 3.5 is dropped and a fresh play begins.
    animated->gameObject()->SetActive(false);
    animated->gameObject()->SetActive(true);
    // Checked without a step in between: enabling itself puts the object back at rest, from x = 5.
    EXPECT_EQ(X(*animated), 0);
    // The new play is built at 2.75, so x is 2.5 at 3.0 and 7.5 at 3.5. The sample at 3.5 is the
    // telling one, as a surviving restart would have put x back to 0 there. The new play's own
    // restart falls at 2.75 + 1.5 = 4.25.
    const std::vector<std::pair<double, float>> secondRound = {{3.0, 2.5f}, {3.5, 7.5f}, {4.0, 10}, {4.25, 0}};
    for (const auto& [time, x] : secondRound) {
        AdvanceTo(eng, time);
        EXPECT_NEAR(X(*animated), x, 1e-4f) << time;
    }
}

TEST(TweenAppendSequence, ScriptControlledPlaysOnlyOnRequestFromTheFlaggedRestValues) {
    struct Case {
        const char* name;
        bool hasScale;
        Vector3 startScale;
        float scaleAfterPlay;
        float scaleAfterAFrame;
    };
    // The scale entry runs to 3 in 1 s, so one quarter frame covers a quarter of the way from the
    // starting value: 0.2 + 2.8 / 4 = 0.9, 1 + 2 / 4 = 1.5 and 2 + 1 / 4 = 2.25. A zero start
    // scale counts as not set and falls back to the rest scale.
    const Case cases[] = {
        {"start scale shown first", true, {0.2f, 0.2f, 0.2f}, 0.2f, 0.9f},
        {"no start scale: the rest scale", true, {0, 0, 0}, 1, 1.5f},
        {"without hasScale neither is applied", false, {0.2f, 0.2f, 0.2f}, 2, 2.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine eng(testsupport::TestOptions());
        auto* animated = MakeAnimated([&](TweenAppendSequence& t) {
            t.controlableByScript = true;
            t.hasScale = c.hasScale;
            t._stdPos = {5, 0, 0};  // set in the editor, and not restored (no hasMovement)
            t._animationsSequence = {Group{{MakeEntry(AnimTypes::scale, {3, 3, 3}, 1)}, c.startScale}};
        });
        // Gives a play that was wrongly started on enabling a frame in which to show up. Snapping
        // to the rest pose would show as x = 5.
        eng.Step(kQuarterFrame);
        EXPECT_EQ(X(*animated), 0);  // enabling did nothing
        EXPECT_EQ(ActiveTweens(eng), 0);
        // Differs from both the rest scale 1 and the start scale 0.2, so the scale right after
        // PlayAnim tells which of the three was used.
        animated->transform()->SetLocalScale({2, 2, 2});
        animated->PlayAnim(0);
        EXPECT_NEAR(ScaleX(*animated), c.scaleAfterPlay, 1e-4f);
        eng.Step(kQuarterFrame);
        EXPECT_NEAR(ScaleX(*animated), c.scaleAfterAFrame, 1e-4f);
        EXPECT_EQ(X(*animated), 0);
    }
}

TEST(TweenAppendSequence, PlayRequestsOnASelfPlayingInstanceDoNothing) {
    Engine eng(testsupport::TestOptions());
    auto* animated = MakeAnimated([](TweenAppendSequence& t) {
        t._animationsSequence = {Group{{MakeEntry(AnimTypes::movement, {10, 0, 0}, 0.5f)}, {}}};
    });
    // The movement takes 0.5 s, so it is over by now and no tween of the first play can blur the
    // count below.
    AdvanceTo(eng, 1);
    animated->PlayAnim(0);
    animated->PlayAnim();
    animated->StopAnim();
    EXPECT_EQ(ActiveTweens(eng), 0);
    EXPECT_EQ(X(*animated), 10);
}

// Despite its name, StopAnim leaves the object playing: it returns to the rest position and starts
// the groups again, just as PlayAnim without an argument does.
TEST(TweenAppendSequence, StopAnimReplaysLikePlayAnim) {
    Engine eng(testsupport::TestOptions());
    auto* animated = MakeAnimated([](TweenAppendSequence& t) {
        t.controlableByScript = true;
        t.hasMovement = true;
        t._animationsSequence = {Group{{MakeEntry(AnimTypes::movement, {10, 0, 0}, 1)}, {}},
                                 Group{{MakeEntry(AnimTypes::scale, {2, 2, 2}, 1)}, {}}};
    });
    // PlayAnim is overloaded, so the cast picks the version without an argument. It also gives
    // both list elements the same type, which the braced list needs.
    for (const auto play : {&TweenAppendSequence::StopAnim, static_cast<void (TweenAppendSequence::*)()>(&TweenAppendSequence::PlayAnim)}) {
        // Half a second on, the first pass still has x at 0. In the second pass the movement begun
        // by the first has just finished at 10, so there the check for 0 proves a real return to
        // rest.
        AdvanceTo(eng, eng.time().time + 0.5);
        (animated->*play)();
        EXPECT_EQ(X(*animated), 0);  // the rest position again
        eng.Step(kQuarterFrame);
        eng.Step(kQuarterFrame);
        EXPECT_NEAR(X(*animated), 5, 1e-4f);
        // hasScale is off, so the scale is not put back between plays. The second pass starts from
        // the scale the first one reached, and a lower bound holds for both.
        EXPECT_GT(ScaleX(*animated), 1);  // both groups play
    }
}

TEST(TweenAppendSequence, RestValuesSetInTheEditorStayAndZeroOnesAreTakenFromTheObject) {
    Engine eng(testsupport::TestOptions());
    // The pose is set while the object is still inactive, so it is in place when waking fills in
    // the rest values that were left at zero.
    const auto makeAt = [](const std::function<void(TweenAppendSequence&)>& editorValues) {
        return MakeAnimated([&](TweenAppendSequence& t) {
            t.transform()->SetLocalPosition({4, 0, 0});
            t.transform()->SetLocalScale({2, 2, 2});
            t.transform()->SetLocalRotation(engine::Quat::Euler(0, 30, 0));
            editorValues(t);
        });
    };
    auto* taken = makeAt([](TweenAppendSequence&) {});
    auto* set = makeAt([](TweenAppendSequence& t) {
        t._stdPos = {1, 2, 3};
        t._stdScale = {0.5f, 0.5f, 0.5f};
        t._stdRotation = engine::Quat::identity();  // a real rotation, though its Euler angles are zero
    });
    EXPECT_EQ(taken->_stdPos, Vector3(4, 0, 0));
    EXPECT_EQ(taken->_stdScale, Vector3(2, 2, 2));
    EXPECT_TRUE(engine::Quat::Equals(taken->_stdRotation, engine::Quat::Euler(0, 30, 0)));
    // Enabling a self-playing instance snaps it to its rest pose.
    EXPECT_EQ(set->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(set->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(engine::Quat::Equals(set->transform()->localRotation(), engine::Quat::identity()));
    EXPECT_FALSE(taken->first);
    EXPECT_TRUE(taken->_isTransform);
}

TEST(TweenAppendSequence, ColourEntrySetsTheStartColourAtOnceOnInterfaceElementsOnly) {
    Engine eng(testsupport::TestOptions());
    Entry colour = MakeEntry(AnimTypes::color, {}, 1, 0.5f);
    colour.startColor = {1, 0, 0, 1};
    colour.endColor = {0, 0, 1, 1};
    const auto configure = [&](TweenAppendSequence& t) {
        t.controlableByScript = true;
        t._animationsSequence = {Group{{colour}, {}}};
    };
    auto* element = MakeAnimated(configure, true);
    auto* object = MakeAnimated(configure);
    object->gameObject()->AddComponent<engine::Image>();  // a graphic, but the object is not an interface element
    // Read before the play, so the check does not depend on which colour a new Image has.
    const engine::Color before = object->GetComponent<engine::Image>()->color;
    element->PlayAnim(0);
    object->PlayAnim(0);
    EXPECT_EQ(element->GetComponent<engine::Image>()->color, engine::Color(1, 0, 0, 1));  // despite the delay
    AdvanceTo(eng, 1.0);
    // The fade starts after the 0.5 s delay and lasts 1 s, so at 1.0 it is halfway and blue has
    // gone from 0 to 0.5.
    EXPECT_NEAR(element->GetComponent<engine::Image>()->color.b, 0.5f, 1e-4f);
    EXPECT_EQ(object->GetComponent<engine::Image>()->color, before);
    EXPECT_FALSE(element->_isTransform);
}

TEST(TweenAppendSequence, ClickAnimPlaysOnTopWithoutAReset) {
    Engine eng(testsupport::TestOptions());
    auto* animated = MakeAnimated([](TweenAppendSequence& t) {
        t._animationsSequence = {Group{{MakeEntry(AnimTypes::movement, {10, 0, 0}, 1)}, {}}};
        t._clickAnim = Group{{MakeEntry(AnimTypes::scale, {2, 2, 2}, 0.5f)}, {}};
    });
    AdvanceTo(eng, 0.5);
    animated->ClickAnim();
    // The running movement is neither reset nor stopped by the click: x stays at 5 and reaches 7.5
    // a quarter second later. The click's scale is then halfway through its 0.5 s, at 1.5.
    EXPECT_NEAR(X(*animated), 5, 1e-4f);
    AdvanceTo(eng, 0.75);
    EXPECT_NEAR(X(*animated), 7.5f, 1e-4f);
    EXPECT_NEAR(ScaleX(*animated), 1.5f, 1e-4f);
}

TEST(TweenAppendSequence, IncrementalEntryOfASharedAssetGrowsByTheSameStepAcrossComponentsAndReloads) {
    Engine eng(testsupport::TestOptions());
    eng.LoadScene("Animations");
    // Finds the object by name on each call, so no component pointer is carried across a
    // LoadScene. The time to reach is relative to now because the plays share one running clock.
    const auto turn = [&](const char* name) {
        auto* animated = GameObject::Find(name)->GetComponent<TweenAppendSequence>();
        animated->PlayAnim(0);
        AdvanceTo(eng, eng.time().time + 1);
        return animated;
    };
    // Returns a copy of the entry as it stands at the call. It reads through TurnA even after
    // TurnB has played, which shows that the two components share the entry.
    const auto entryTurn = [&] {
        return GameObject::Find("TurnA")->GetComponent<TweenAppendSequence>()->AnimationsSequence()[0].animationsSimultanious[0];
    };
    // A play turns to the entry's current end value and then raises that value by 90. The reload
    // does not set it back: the fourth play goes to 360, read back as 0, and leaves 450; the fifth
    // goes to 450, read back as 90, and leaves 540.
    const struct {
        const char* object;
        bool reloadFirst;
        float endYaw;  // Euler angles read back within [0, 360)
        float next;    // the entry's end value for the next play
    } plays[] = {
        {"TurnA", false, 90, 180}, {"TurnA", false, 180, 270}, {"TurnB", false, 270, 360},  // B shares A's entry
        {"TurnA", true, 0, 450},   {"TurnB", false, 90, 540},  // after a reload the step is still 90
    };
    for (const auto& play : plays) {
        if (play.reloadFirst) eng.LoadScene("Animations");
        auto* animated = turn(play.object);
        EXPECT_NEAR(animated->transform()->localEulerAngles().y, play.endYaw, 1e-2f) << play.object << " " << play.next;
        EXPECT_NEAR(entryTurn().changeVector.y, play.next, 1e-3f);
        // The step stays apart from the growing end value. Were it taken again from that value
        // after the reload, it would be 360 instead of 90.
        EXPECT_EQ(entryTurn().increment(), Vector3(0, 90, 0));
    }
}

TEST(TweenAppendSequence, MissingConfigurationWarnsOnceAndKeepsTheComponentsOwnValues) {
    struct Case {
        const char* name;
        std::function<void(TweenAppendSequence&)> configure;
        int warnings;
        float xAfterPlay;      // the own sequence moves x to 10; an empty list leaves it
        float scaleAfterClick; // the own click group scales to 2
    };
    // An asset without groups. As a click asset it counts as missing its group and warns, but as a
    // sequence asset it is a valid empty list that replaces the component's own sequence.
    const auto emptyAsset = std::make_shared<AnimationSettingsObject>();
    const Case cases[] = {
        {"default click asset missing", [](TweenAppendSequence& t) { t._useDefaultClickAnim = true; }, 1, 10, 2},
        {"default click asset without a group",
         [&](TweenAppendSequence& t) {
             t._useDefaultClickAnim = true;
             t._defaultClickAnim = emptyAsset;
         },
         1, 10, 2},
        {"sequence asset missing", [](TweenAppendSequence& t) { t._useViaObjectAnim = true; }, 1, 10, 2},
        {"an empty sequence asset is valid", [&](TweenAppendSequence& t) {
             t._useViaObjectAnim = true;
             t._animationViaObject = emptyAsset;
         },
         0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine eng(testsupport::TestOptions());
        // Must exist before MakeAnimated, so that warnings logged while the component wakes are
        // counted too.
        engine::LogCapture log;
        auto* animated = MakeAnimated([&](TweenAppendSequence& t) {
            t.controlableByScript = true;
            t._animationsSequence = {Group{{MakeEntry(AnimTypes::movement, {10, 0, 0}, 0.5f)}, {}}};
            t._clickAnim = Group{{MakeEntry(AnimTypes::scale, {2, 2, 2}, 0.5f)}, {}};
            c.configure(t);
        });
        animated->PlayAnim();
        animated->ClickAnim();
        AdvanceTo(eng, 1);
        // A second request after the first play has ended: the warning count must not grow with
        // it.
        animated->PlayAnim();
        AdvanceTo(eng, 2);
        EXPECT_EQ(static_cast<int>(log.Entries().size()), c.warnings);
        EXPECT_NEAR(X(*animated), c.xAfterPlay, 1e-4f);
        EXPECT_NEAR(ScaleX(*animated), c.scaleAfterClick, 1e-4f);
    }
}

TEST(TweenAppendSequence, PlayAnimOfAMissingGroupWarnsAndDoesNothingElse) {
    Engine eng(testsupport::TestOptions());
    auto* animated = MakeAnimated([](TweenAppendSequence& t) {
        t.controlableByScript = true;
        t.hasMovement = true;
        t.hasScale = true;
        t._animationsSequence = {Group{{MakeEntry(AnimTypes::movement, {10, 0, 0}, 1)}, {0.5f, 0.5f, 0.5f}}};
    });
    animated->transform()->SetLocalPosition({3, 0, 0});
    // With one group, 0 is the sole valid index; these are one past the end, a negative one and
    // one far outside.
    for (const int32_t n : {1, -1, 1000}) {
        engine::LogCapture log;
        animated->PlayAnim(n);
        EXPECT_EQ(log.Entries().size(), 1u) << n;
    }
    // A tween started by mistake would move the object in this step. The position 3 and scale 1
    // also show that neither the rest position nor the 0.5 start scale was applied before the
    // index was refused.
    eng.Step(kQuarterFrame);
    EXPECT_EQ(animated->transform()->localPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(animated->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(ActiveTweens(eng), 0);
}

TEST(TweenAppendSequence, DisablingCompletesItsOwnSequenceAndNeverAnotherComponentsOne) {
    Engine eng(testsupport::TestOptions());
    // A's sequence stays empty and is discarded at its first step; B's sequence, made after, takes
    // the recycled slot.
    auto* a = MakeAnimated([](TweenAppendSequence& t) { t.controlableByScript = true; });
    eng.Step(kQuarterFrame);
    // A precondition: the slot can be reused by B once A's sequence is gone. A still holds its old
    // handle to it.
    ASSERT_FALSE(a->_Seq.IsActive());
    auto* b = MakeAnimated([](TweenAppendSequence& t) {
        t._animationsSequence = {Group{{MakeEntry(AnimTypes::movement, {10, 0, 0}, 1)}, {}}};
    });
    eng.Step(kQuarterFrame);
    ASSERT_TRUE(b->_Seq.IsActive());
    ASSERT_NEAR(X(*b), 2.5f, 1e-4f);
    // A's handle is out of date here. Completing whatever now occupies the slot would make B jump
    // from 2.5 to 10.
    a->gameObject()->SetActive(false);
    EXPECT_TRUE(b->_Seq.IsActive());
    EXPECT_NEAR(X(*b), 2.5f, 1e-4f);
    // Disabling the owner finishes its sequence instead of freezing it, so x goes straight to the
    // end value 10.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(X(*b), 10);
    EXPECT_FALSE(b->_Seq.IsActive());
}
