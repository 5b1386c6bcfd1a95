#pragma once
#include <cstdint>
#include <memory>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"

namespace engine {
class RenderPipelineAsset;
}

/// Keeps the frame rate up on weak devices: measures it once a second and steps the render scale of the
/// pipeline settings down a level when it is below 44 and up a level when it is above 59, remembering the
/// level in the settings store under "renderScaleLevel" for the next run. After a step it waits 2 seconds
/// (1 second after creation) before measuring afresh.
///
/// Only real frame times are measured (Time::realFrameTimes): in a headless or fixed-step run the
/// component switches itself off at creation and leaves the store and the render scale alone.
class RenderScaleManager : public engine::Behaviour {
public:
    static constexpr const char* kLevelKey = "renderScaleLevel";
    static constexpr int32_t kLowestLevel = 1;
    static constexpr int32_t kHighestLevel = 4;
    /// The render scale of a level, 1 to 4.
    static float ScaleOf(int32_t level);

    std::shared_ptr<engine::RenderPipelineAsset> renderPipelineAsset;  // none: the engine's own
    int32_t frameCount = 0;
    float dt = 0;
    float fps = 0;
    float updateRate = 1;  // measuring windows per second
    int32_t renderScaleLevel = kHighestLevel;

    void Awake() override;
    void Update() override;
    /// Moves the level one step (nothing at the end it moves towards), stores it, sets its scale and
    /// pauses measuring for 2 seconds.
    void changeScaleLevel(bool ifIncrease);
    /// Starts a fresh measuring window.
    void delayEnabled();

    static void Describe(engine::TypeBuilder<RenderScaleManager>& type);

private:
    engine::RenderPipelineAsset& Pipeline() const;
    /// The stored level; 0 when absent or not a level (with a warning for the latter).
    static int32_t StoredLevel();
    void PauseMeasuring(float seconds);
};
