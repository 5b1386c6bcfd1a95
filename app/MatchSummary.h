#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/MathTypes.h"

/// What a finished (or stopped) match comes to, as one line for people and scripts, or as JSON for the
/// browser page's scripts.
struct MatchSummary {
    int level = 0;             // counted from 1, as asked for
    std::string levelTemplate; // the name of the level template played (the last one past the end of the list)
    std::string result;        // "win", "loss" or "unfinished"
    float seconds = 0;         // simulated
    int enemiesLeft = 0;
    int playerGunmen = 0;
    std::optional<engine::Vector3> playerRaft;  // the centre of the player's raft, while there is one
    bool winPanelShown = false;
    int64_t frames = 0;        // frames played

    /// The match in the active engine: the level, the outcome so far, the counters.
    static MatchSummary Read(float seconds);
    std::string Line() const;
    /// One JSON object: the line's fields under its names, "player_raft" ([x, y, z] or null), "win_panel"
    /// and "frames".
    std::string Json() const;
};
