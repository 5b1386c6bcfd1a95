#pragma once
#include <cstdint>
#include <string>

/// Plays one match of the "Gameplay" scene without a window and prints one summary line: until the
/// level is decided or `maxSeconds` of simulated time have passed.
class HeadlessRun {
public:
    struct Options {
        uint64_t seed = 1;
        int level = 1;           // counted from 1
        float maxSeconds = 300;  // simulated
        bool autoplay = false;   // an autopilot steers; otherwise nobody does
        bool reckless = false;   // the autopilot charges the strongest bot (a lost match)
        std::string dataDir;     // empty: the user's data folder
        std::string assetsRoot = FLOTILLA_ASSETS_DIR;
    };
    explicit HeadlessRun(Options options) : options_(std::move(options)) {}
    /// Returns the process exit code.
    int Run();

private:
    Options options_;
};
