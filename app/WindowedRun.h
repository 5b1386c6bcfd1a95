#pragma once
#include <cstdint>
#include <string>

/// Plays the "Gameplay" scene in a window: real frame times (at most 1/20 s a frame), mouse and touch as
/// pointers, F12 writes a screenshot into the working folder, Escape or closing the window ends it.
class WindowedRun {
public:
    struct Options {
        uint64_t seed = 1;
        int level = 1;  // counted from 1
        int width = 540;
        int height = 960;
        std::string dataDir = ":memory:";  // settings store and outboxes
        std::string assetsRoot = FLOTILLA_ASSETS_DIR;
        std::string screenshotPath;  // when set: write one PNG once `screenshotAt` simulated seconds have passed, then return
        float screenshotAt = 0;
    };
    explicit WindowedRun(Options options) : options_(std::move(options)) {}
    /// Returns the process exit code (1 when no window can be opened).
    int Run();

private:
    Options options_;
};
