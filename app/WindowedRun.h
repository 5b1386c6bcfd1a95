#pragma once
#include <string>

#include "app/MatchOptions.h"

/// Plays the chosen scene in a window: real frame times (at most 1/20 s a frame), mouse and touch as
/// pointers, keys and controllers steer, P or the window losing the focus pauses (not in runs with the
/// autopilot, a screenshot or the frame-time log), F12 writes a screenshot into the working folder,
/// Escape or closing the window ends it.
/// A run that writes a screenshot at a simulated time steps in fixed 1/60 s frames instead, so a seed
/// and the autopilot give the same picture every time.
class WindowedRun {
public:
    struct Options {
        MatchOptions match;
        int width = 540;
        int height = 960;
        std::string screenshotPath;  // when set: write one PNG once `screenshotAt` simulated seconds have passed, then return
        float screenshotAt = 0;
        bool fpsLog = false;    // print the median and 95th-percentile frame times at the end
        float maxSeconds = 0;   // stop after this much simulated time; 0: play until the window closes
        bool mute = false;      // store muting before the run (M in the window toggles it)
    };
    /// Whether this build has a window and a display answers here (a headless-only build has none).
    static bool DisplayAvailable();

    explicit WindowedRun(Options options) : options_(std::move(options)) {}
    /// Returns the process exit code (1 when no window can be opened).
    int Run();

private:
    Options options_;
};
