#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/Autopilot.h"
#include "engine/runtime/Engine.h"

/// What the headless and the windowed ways of playing share: which level, which seed, who steers, where
/// the assets and the saved data are.
struct MatchOptions {
    std::string scene = "Gameplay";  // the scene to play (the match, or a tool scene such as "Haptics")
    uint64_t seed = 1;
    int level = 1;          // counted from 1
    bool autoplay = false;  // the autopilot steers through synthetic touches; otherwise a person or nobody
    bool vibration = true;  // a short rumble when the player's raft loses a gunman (--no-vibration: none)
    bool reckless = false;  // the autopilot charges the strongest bot (a lost match)
    std::string dataDir;    // empty: the user's data folder
    std::string assetsRoot = "assets";  // the executable sets the folder it finds (DefaultAssetsFolder)

    engine::EngineOptions ForEngine(bool headless) const;
    /// Loads the scene into the engine with the chosen level.
    void Start(engine::Engine& engine) const;
    /// The autopilot when asked for.
    std::optional<Autopilot> Pilot(engine::Engine& engine) const;
};
