#pragma once
#include <optional>

#include "app/KeptFind.h"
#include "app/Pilot.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Engine;
}
class Window_Gameplay;
class Window_Menu;
class Window_Result;

/// Plays the framework's window flow by tapping where a person would, after looking at each screen for
/// `kLookSeconds`: anywhere on the menu, a debug button on the gameplay window (winning and losing in
/// turn, a win first), the continue button of the result.
class FrameworkAutopilot : public Pilot {
public:
    static constexpr double kLookSeconds = 2;
    static constexpr double kHoldSeconds = 0.1;  // from press to release

    explicit FrameworkAutopilot(engine::Engine& engine) : engine_(engine) {}
    void Drive() override;

private:
    enum class Screen { None, Menu, Gameplay, Result };

    /// The topmost window on the screen.
    Screen Shown();
    /// Where this screen is tapped, or nothing when its control is not there.
    std::optional<engine::Vector2> TapPoint(Screen screen) const;

    engine::Engine& engine_;
    KeptFind<Window_Menu> menu_;
    KeptFind<Window_Result> result_;
    KeptFind<Window_Gameplay> gameplay_;
    Screen screen_ = Screen::None;
    double shownSince_ = 0;
    bool winNext_ = true;
    std::optional<double> releaseAt_;
    engine::Vector2 pressedAt_{0, 0};
};
