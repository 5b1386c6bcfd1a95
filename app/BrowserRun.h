#pragma once
#include <string>

#include "app/MatchOptions.h"

/// Plays the "Gameplay" scene on the browser page's canvas: one frame per animation frame of the page,
/// touches and the mouse as pointers, sound once the player has touched the page (browsers allow it only
/// then), settings (muting among them) kept in the page's persistent storage (the data folder the
/// page mounts); no vibrator.
class BrowserRun {
public:
    struct Options {
        MatchOptions match;
        float renderScale = 0;  // drawing pixels per device pixel; 0: BrowserWindow::DefaultRenderScale
        bool fpsLog = false;    // print the median and 95th-percentile frame times when play stops
        float maxSeconds = 0;   // stop after this much simulated time; 0: play on
    };

    /// Starts the match and returns at once: the browser plays it from then on. Returns the exit code
    /// (1 when the page has no WebGL 2).
    static int Start(Options options);
    /// The match being played as MatchSummary JSON; "{}" before the start.
    static std::string State();
};
