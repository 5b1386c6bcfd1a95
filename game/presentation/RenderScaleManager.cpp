/*
 * Averages the frame rate over a window and steps the render scale to suit. Awake restores the
 * stored level and starts a pause; delayEnabled ends it with zeroed counters, and Update then
 * counts frames until the window is full. A step stores the new level, applies it and pauses
 * again, so the frames around a change are not measured.
 */
#include "game/presentation/RenderScaleManager.h"

#include <array>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/RenderPipelineAsset.h"

namespace {
engine::SettingsStore& Store() { return engine::EngineContext::Current().Get<engine::SettingsStore>(); }
constexpr float kPauseAfterCreation = 1;
constexpr float kPauseAfterStep = 2;
// Rates from 44 to 59 change nothing; the gap helps keep the level from swinging between two
// neighbours.
constexpr float kRaiseAbove = 59;
constexpr float kLowerBelow = 44;
}  // namespace

float RenderScaleManager::ScaleOf(int32_t level) {
    static constexpr std::array<float, kHighestLevel> kScales{0.5f, 0.6f, 0.75f, 1.0f};
    // Level 1 reads index 0 (0.5) and level 4 index 3 (1.0); at() throws for a level outside that
    // range.
    return kScales.at(static_cast<size_t>(level - kLowestLevel));
}

void RenderScaleManager::Awake() {
    if (!engine::Time::realFrameTimes()) return SetEnabled(false);
    renderScaleLevel = StoredLevel();
    // Absent: the top level at the pipeline's own scale; so is the top level itself.
    if (renderScaleLevel == 0) renderScaleLevel = kHighestLevel;
    if (renderScaleLevel < kHighestLevel) Pipeline().SetRenderScale(ScaleOf(renderScaleLevel));
    PauseMeasuring(kPauseAfterCreation);
}

int32_t RenderScaleManager::StoredLevel() {
    const int32_t stored = Store().GetInt(kLevelKey, 0);
    if (stored >= 0 && stored <= kHighestLevel) return stored;
    engine::Log::Warning("{}: {} {} is no level from 1 to 4; starting at level 4", Store().path(), kLevelKey, stored);
    return 0;
}

void RenderScaleManager::Update() {
    ++frameCount;
    dt += engine::Time::unscaledDeltaTime();
    const float window = 1 / updateRate;
    if (!(dt > window)) return;
    fps = static_cast<float>(frameCount) / dt;
    // Time past the window's end carries over: at dt 1.02 with a 1 second window, 0.02 stays.
    dt -= window;
    frameCount = 0;
    if (fps > kRaiseAbove)
        changeScaleLevel(true);
    else if (fps < kLowerBelow)
        changeScaleLevel(false);
}

void RenderScaleManager::changeScaleLevel(bool ifIncrease) {
    // At either end it returns before the store and the pause, so measuring goes on undisturbed.
    if (ifIncrease ? renderScaleLevel >= kHighestLevel : renderScaleLevel <= kLowestLevel) return;
    renderScaleLevel += ifIncrease ? 1 : -1;
    Store().SetInt(kLevelKey, renderScaleLevel);
    Pipeline().SetRenderScale(ScaleOf(renderScaleLevel));
    PauseMeasuring(kPauseAfterStep);
}

void RenderScaleManager::delayEnabled() {
    frameCount = 0;
    dt = 0;
    SetEnabled(true);
}

void RenderScaleManager::PauseMeasuring(float seconds) {
    // No frames are counted while the component is disabled; the delayed call turns it on again.
    SetEnabled(false);
    Invoke("delayEnabled", &RenderScaleManager::delayEnabled, seconds);
}

engine::RenderPipelineAsset& RenderScaleManager::Pipeline() const {
    return renderPipelineAsset ? *renderPipelineAsset : engine::GraphicsSettings::renderPipelineAsset();
}

void RenderScaleManager::Describe(engine::TypeBuilder<RenderScaleManager>& type) {
    type.Base<engine::Behaviour>()
        .Field("renderPipelineAsset", &RenderScaleManager::renderPipelineAsset)
        .Field("updateRate", &RenderScaleManager::updateRate)
        .Check([](const RenderScaleManager& manager, engine::ReadContext& ctx) {
            // Update divides by this rate; the negated test rejects NaN as well as zero and
            // negatives.
            if (!(manager.updateRate > 0)) ctx.FailAt("updateRate", "must be above 0 (measuring windows per second)");
        });
}
