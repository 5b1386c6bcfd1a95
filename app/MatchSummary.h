#pragma once
#include <string>

/// What a finished (or stopped) match comes to, as one line for people and scripts.
struct MatchSummary {
    int level = 0;             // counted from 1, as asked for
    std::string levelTemplate; // the name of the level template played (the last one past the end of the list)
    std::string result;        // "win", "loss" or "unfinished"
    float seconds = 0;         // simulated
    int enemiesLeft = 0;
    int playerGunmen = 0;

    /// The match in the active engine: the level, the outcome so far, the counters.
    static MatchSummary Read(float seconds);
    std::string Line() const;
};
