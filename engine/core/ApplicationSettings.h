#pragma once

namespace engine {

/// Frame pacing asked for by game code; the windowed loop honours it, headless runs ignore it.
struct ApplicationSettings {
    int targetFrameRate = -1;  // -1: the platform default
    int vSyncCount = 1;
};

}  // namespace engine
