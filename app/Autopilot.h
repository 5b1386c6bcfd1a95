#pragma once
#include <optional>

#include "app/LevelCensus.h"
#include "app/Pilot.h"
#include "app/SteeringFinger.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Engine;
}

/// A player that steers only through touches on the joystick area, as a finger would: it presses once,
/// then drags toward where it wants the raft to go. It goes for floating gunmen and neutral plates
/// first, then for bots no stronger than its own raft, and keeps clear of stronger ones. Like a person
/// it looks around ten times a second and holds its course in between.
class Autopilot : public Pilot {
public:
    /// Careful plays to win; Reckless charges the strongest bot at once (to show a lost match).
    enum class Style { Careful, Reckless };

    explicit Autopilot(engine::Engine& engine, Style style = Style::Careful);
    void Drive() override;

private:
    /// Where the raft should head in the horizontal plane (unit length), or nothing to stand still.
    std::optional<engine::Vector3> ChooseHeading();

    engine::Engine& engine_;
    Style style_;
    SteeringFinger finger_;
    LevelCensus census_;
    std::optional<engine::Vector3> heading_;
    double nextPlan_ = 0;  // game time of the next look around
};
