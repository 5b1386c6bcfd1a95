#pragma once

namespace engine {

/// Frame pacing asked for by game code (the windowed loop honours it, headless runs ignore it) and the
/// screen size in pixels (portrait phone size until a window says otherwise).
struct ApplicationSettings {
    int targetFrameRate = -1;  // -1: the platform default
    int vSyncCount = 1;
    int screenWidth = 540;
    int screenHeight = 960;
};

}  // namespace engine
