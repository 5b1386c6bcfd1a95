/*
 * Turns the stage manager's start and end events into analytics calls. Awake subscribes the two
 * handlers, which add the current level number and pass on to LevelStart and LevelFinished. The
 * start call stores the time that the finish call measures from, so a start has to come first for
 * the duration to mean anything.
 */
#include "game/services/LvlEvents.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineContext.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/services/EventsManager.h"

namespace Orbel::Analytics {

namespace {
constexpr const char* kLevelDiff = "standart";
constexpr int32_t kLevelLoop = 1;

std::string LevelName(int32_t level) { return "Level_" + std::to_string(level); }

engine::Clock::TimePoint Now() { return engine::EngineContext::Current().clock().Now(); }

/// Truncated toward zero; saturated so a start time that was never set cannot overflow the conversion.
int32_t WholeSecondsSince(engine::Clock::TimePoint start) {
    // Counted as a double, fraction included, so that the range can be checked before narrowing.
    const double seconds = std::chrono::duration<double>(Now() - start).count();
    constexpr double lowest = std::numeric_limits<int32_t>::min(), highest = std::numeric_limits<int32_t>::max();
    // The clamp has to come before the cast, because casting an out-of-range double to int32_t is
    // undefined. 93.8 seconds gives 93, and 3e9 gives 2147483647.
    return static_cast<int32_t>(std::clamp(seconds, lowest, highest));
}
}  // namespace

void LvlEvents::Awake() {
    // The pointer is used straight away, so _GameManager must already hold a stage manager when
    // this component awakes.
    StageManager* stageManager = _GameManager::stageManager();
    stageManager->OnLevelEndEvent.AddListener(this, &LvlEvents::OnLevelFinished);
    stageManager->OnLevelStarted.AddListener(this, &LvlEvents::OnLevelStart);
}

void LvlEvents::OnLevelStart() { LevelStart(LevelNumber()); }

// The level is read again here rather than kept from the start, so both events carry the same
// number only while currentLevel stays unchanged until the end event arrives. The place is always
// 1.
void LvlEvents::OnLevelFinished(bool isVictory) { LevelFinished(isVictory, 1, LevelNumber()); }

void LvlEvents::LevelStart(int32_t level) {
    _lvlStartTime = Now();
    EventsManager::Instance().SendLevelStart(level, LevelName(level), level, kLevelLoop, false, kLevelDiff);
}

void LvlEvents::LevelFinished(bool isVictory, int32_t place, int32_t level) {
    EventsManager::Instance().SendLevelFinish(level, LevelName(level), level, kLevelLoop, isVictory ? "Won" : "Lost",
                                              WholeSecondsSince(_lvlStartTime), place, false, kLevelDiff);
}

// currentLevel counts from zero: 0 is reported as level 1 and named "Level_1".
int32_t LvlEvents::LevelNumber() { return _GameManager::currentLevel + 1; }

void LvlEvents::Describe(engine::TypeBuilder<LvlEvents>& type) { type.Base<engine::Behaviour>(); }

}  // namespace Orbel::Analytics
