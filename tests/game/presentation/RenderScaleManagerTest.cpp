/*
 * Tests the manager that raises or lowers the render scale by the measured frame rate and stores
 * the level in the settings. It reads the stored level when created, pauses, counts frames over a
 * window of about a second, then keeps or steps its level; its enabled flag tells whether it is
 * measuring. The tests feed it made-up frame times through the engine's step and read the result
 * from the pipeline's scale, the settings and the manager's own fields. Settings and scale belong
 * to the engine and outlive a manager, so tests that create several set them up anew.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ObjectUtility.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/runtime/Engine.h"
#include "game/presentation/RenderScaleManager.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr const char* kKey = "renderScaleLevel";
constexpr float kOwnScale = 0.9f;  // the pipeline's own setting, which the top level leaves in place

/// An engine whose frame times count as measured, with the pipeline at its own scale.
class RenderScale : public ::testing::Test {
protected:
    RenderScale() {
        // Must be on for the manager to measure at all; with it off it stays disabled, as a test
        // further down shows.
        eng.time().realFrameTimes = true;
        eng.renderPipeline().SetRenderScale(kOwnScale);
    }
    RenderScaleManager* Create() { return engine::GameObject::Create("render scale")->AddComponent<RenderScaleManager>(); }
    void Remove(const RenderScaleManager* manager) {
        engine::Destroy(manager->gameObject());
        // A step of no length completes the removal without adding time, so the old manager is
        // gone before the next one is created.
        eng.Step(0);
    }
    float Scale() { return eng.renderPipeline().renderScale(); }
    std::optional<int32_t> Stored() {
        // Tells a missing key from a stored 0, which GetInt alone might not show.
        if (!eng.Settings().HasKey(kKey)) return std::nullopt;
        return eng.Settings().GetInt(kKey);
    }
    // Frames of 1/128 s until the manager measures (its pause after creation or a step is over).
    void UntilMeasuring(const RenderScaleManager& manager) {
        // 1000 frames make about 7.8 s, well beyond the longest pause of 2 s, so running out means
        // that the manager never started to measure.
        for (int i = 0; i < 1000 && !manager.enabled(); ++i) eng.Step(1.0f / 128);
        ASSERT_TRUE(manager.enabled());
    }
    // One measuring window of `frames` frames lasting exactly 2 s (every sum exact in floats): all but the
    // last frame stay within the 1-second window, the last runs over it.
    void Window(int frames) {
        // Works for up to 128 frames, as 127/128 s still lies below one second; with more, the
        // window would close too early.
        for (int i = 0; i < frames - 1; ++i) eng.Step(1.0f / 128);
        // For 118 frames the loop has used 117/128 s, about 0.914 s, and this frame lasts the
        // other 1.086 s. The window closes at 2 s with 118 frames, which is 59 a second.
        eng.Step(2.0f - static_cast<float>(frames - 1) / 128);
    }

    engine::Engine eng{testsupport::TestOptions()};
};

TEST_F(RenderScale, AtThirtyFramesASecondStepsDownEveryThreeSecondsToTheLowestLevelThenWritesNoMore) {
    RenderScaleManager* manager = Create();
    struct Change {
        double time;
        int32_t level;
        float scale;
    };
    std::vector<Change> changes;
    std::optional<int32_t> last = Stored();
    // 600 frames make 20 s, far more than the roughly 8 s that three steps take, so a fourth
    // change would show up.
    for (int frame = 0; frame < 30 * 20; ++frame) {
        eng.Step(1.0f / 30);
        // A step is noticed by the stored value changing. Nothing is stored at the start, so the
        // first write counts as a change too.
        if (Stored() != last) {
            last = Stored();
            changes.push_back({eng.time().unscaledTime, *last, Scale()});
        }
    }
    ASSERT_EQ(changes.size(), 3u);
    const int32_t levels[] = {3, 2, 1};
    const float scales[] = {0.75f, 0.6f, 0.5f};
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].level, levels[i]);
        EXPECT_FLOAT_EQ(changes[i].scale, scales[i]);
    }
    // With the gaps checked below, the steps fall at about 2, 5 and 8 s.
    EXPECT_NEAR(changes[0].time, 2, 0.1) << "1 s of pause after creation, then a 1-second window";
    for (size_t i = 1; i < changes.size(); ++i)
        EXPECT_NEAR(changes[i].time - changes[i - 1].time, 3, 0.1) << "2 s of pause after a step, then a window";

    eng.Settings().DeleteKey(kKey);  // any later write would bring it back
    eng.Advance(10, 1.0f / 30);
    EXPECT_FALSE(Stored().has_value());
    EXPECT_EQ(manager->renderScaleLevel, 1);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_TRUE(manager->enabled()) << "at the lowest level it goes on measuring without pauses";
}

TEST_F(RenderScale, TheStoredLevelSetsTheScaleAtCreationAndAnythingButALevelCountsAsAbsent) {
    struct Case {
        std::optional<int32_t> stored;
        int32_t level;
        float scale;
        bool warned;
    };
    // A missing key and a stored 0 both mean the top level without a warning. Values outside 0 to
    // 4 also give the top level, but log one entry each.
    const Case cases[] = {{std::nullopt, 4, kOwnScale, false}, {0, 4, kOwnScale, false}, {1, 1, 0.5f, false},
                          {2, 2, 0.6f, false},                 {3, 3, 0.75f, false},    {4, 4, kOwnScale, false},
                          {5, 4, kOwnScale, true},             {-1, 4, kOwnScale, true}, {INT32_MIN, 4, kOwnScale, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << (c.stored ? std::to_string(*c.stored) : "nothing"));
        // The top level leaves the scale as it finds it, so without this the case after a stored 1
        // or 2 would start from that case's scale.
        eng.renderPipeline().SetRenderScale(kOwnScale);
        eng.Settings().DeleteKey(kKey);
        if (c.stored) eng.Settings().SetInt(kKey, *c.stored);
        // Opened before the manager is created, because the warning comes while it reads the
        // stored level.
        engine::LogCapture log;
        const RenderScaleManager* manager = Create();
        EXPECT_EQ(manager->renderScaleLevel, c.level);
        EXPECT_FLOAT_EQ(Scale(), c.scale);
        eng.Advance(0.5f, 1.0f / 30);  // still within the pause after creation
        // A bad value is not corrected either: a stored 5 still reads 5 here, though the manager
        // works at level 4.
        EXPECT_EQ(Stored(), c.stored) << "nothing is written before the first step";
        EXPECT_EQ(log.Entries().size(), c.warned ? 1u : 0u);
        EXPECT_FALSE(manager->enabled());
        Remove(manager);
    }
}

TEST_F(RenderScale, RatesFrom44To59InclusiveKeepTheLevelAndOnlyRatesBeyondStepIt) {
    struct Case {
        int frames;  // in a 2-second window
        int32_t level;
    };
    // From level 2: 118 frames measure exactly 59 per second, 88 exactly 44.
    const Case cases[] = {{120, 3}, {118, 2}, {88, 2}, {86, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames / 2.0f << " frames a second");
        // Has to be stored before the manager is created, as that is when the level is read.
        eng.Settings().SetInt(kKey, 2);
        RenderScaleManager* manager = Create();
        UntilMeasuring(*manager);
        // From level 2, 120 frames give 60 a second and step up to 3, while 86 give 43 and step
        // down to 1; 59 and 44 are the outermost rates that change nothing.
        Window(c.frames);
        EXPECT_FLOAT_EQ(manager->fps, c.frames / 2.0f) << "the whole run-over time counts";
        EXPECT_EQ(manager->renderScaleLevel, c.level);
        EXPECT_EQ(Stored(), c.level) << "a step is written";
        EXPECT_FLOAT_EQ(Scale(), RenderScaleManager::ScaleOf(c.level));
        EXPECT_EQ(manager->enabled(), c.level == 2) << "a step pauses the measuring";
        // The window took in 2 s and gives back one second of it, so 1 s is left over.
        EXPECT_FLOAT_EQ(manager->dt, 1) << "the window keeps what ran over it";
        Remove(manager);
    }
}

TEST_F(RenderScale, AtTheTopLevelAHighRateIsMeasuredEverySecondWithoutPausesOrWrites) {
    RenderScaleManager* manager = Create();
    UntilMeasuring(*manager);
    int windows = 0;
    for (int frame = 0; frame < 120 * 5; ++frame) {
        const int32_t before = manager->frameCount;
        eng.Step(1.0f / 120);
        // The count grows with the frames and falls back when a window closes, so a smaller value
        // than before marks one finished window.
        windows += manager->frameCount < before ? 1 : 0;
        ASSERT_TRUE(manager->enabled()) << "frame " << frame;
    }
    // Five seconds hold about five windows; one fewer is allowed because 1/120 s is not exact in
    // floats and the run starts and ends inside a window.
    EXPECT_GE(windows, 4);
    EXPECT_NEAR(manager->fps, 120, 1);
    EXPECT_FALSE(Stored().has_value());
    EXPECT_FLOAT_EQ(Scale(), kOwnScale);
}

TEST_F(RenderScale, FrameTimesThatAreNotMeasuredNeitherStepNorChangeAnything) {
    eng.time().realFrameTimes = false;  // a headless or fixed-step run
    eng.Settings().SetInt(kKey, 2);
    const RenderScaleManager* manager = Create();
    eng.Advance(20, 1.0f / 30);
    EXPECT_FALSE(manager->enabled());
    EXPECT_EQ(Stored(), 2);
    // The stored level 2 would mean 0.6, but without measured times it is not even applied at
    // creation.
    EXPECT_FLOAT_EQ(Scale(), kOwnScale);
}

TEST(RenderScaleInTheGameplayScene, StepsTheScaleTheEngineDrawsWith) {
    engine::Engine eng(testsupport::TestOptions(testsupport::GameAssetsRoot()));
    eng.time().realFrameTimes = true;
    const float own = eng.renderPipeline().renderScale();
    eng.LoadScene("Gameplay");
    // Long enough for the first step at about 2 s and too short for the second at about 5 s, so
    // the level ends at exactly 3.
    eng.Advance(2.5f, 1.0f / 30);
    EXPECT_EQ(own, 1.0f) << "the shipped pipeline settings start at full resolution";
    EXPECT_EQ(eng.Settings().GetInt(kKey), 3);
    EXPECT_FLOAT_EQ(eng.renderPipeline().renderScale(), 0.75f);
}

}  // namespace
