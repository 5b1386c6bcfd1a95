#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/Pilot.h"
#include "engine/runtime/Engine.h"

/// What the headless and the windowed ways of playing share: which scene and level, which seed, who
/// plays, where the assets and the saved data are.
struct MatchOptions {
    std::string scene = "Gameplay";  // the match; "Framework": the framework's windows; "Haptics": vibration diagnostics
    uint64_t seed = 1;
    int level = 1;          // counted from 1
    bool autoplay = false;  // an autopilot plays through synthetic touches; otherwise a person or nobody
    bool vibration = true;  // a short rumble when the player's raft loses a gunman (--no-vibration: none)
    bool reckless = false;  // the autopilot charges the strongest bot (a lost match)
    std::string dataDir;    // empty: the user's data folder
    std::string assetsRoot = "assets";  // the executable sets the folder it finds (DefaultAssetsFolder)

    engine::EngineOptions ForEngine(bool headless) const;
    /// Loads the scene into the engine with the chosen level; a match scene or level that cannot be
    /// played as the match is a load error.
    void Start(engine::Engine& engine) const;
    /// The scene's autopilot when asked for, else none.
    std::unique_ptr<Pilot> MakePilot(engine::Engine& engine) const;
};
