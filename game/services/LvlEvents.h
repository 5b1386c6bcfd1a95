#pragma once
#include <cstdint>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"

namespace Orbel::Analytics {

/// Reports the start and the end of every match as "level_start" and "level_finish". It subscribes once,
/// at creation, to the match of that moment, so it belongs on an object of the gameplay scene (created
/// anew with each load), not on the bootstrap object that survives loads.
class LvlEvents : public engine::Behaviour {
public:
    void Awake() override;

    void OnLevelStart();
    void OnLevelFinished(bool isVictory);
    /// Records the start time and sends "level_start" for the 1-based level `level`.
    void LevelStart(int32_t level);
    /// Sends "level_finish" with the whole seconds since the last start; `place` goes out as "progress".
    void LevelFinished(bool isVictory, int32_t place, int32_t level);

    static void Describe(engine::TypeBuilder<LvlEvents>& type);

private:
    /// The game's 1-based level number.
    static int32_t LevelNumber();

    engine::Clock::TimePoint _lvlStartTime{};
};

}  // namespace Orbel::Analytics
