#pragma once
#include "app/MatchOptions.h"

/// Plays one match of the "Gameplay" scene without a window and prints one summary line: until the
/// level is decided or `maxSeconds` of simulated time have passed.
class HeadlessRun {
public:
    struct Options {
        MatchOptions match;
        float maxSeconds = 300;  // simulated
    };
    explicit HeadlessRun(Options options) : options_(std::move(options)) {}
    /// Returns the process exit code.
    int Run();

private:
    Options options_;
};
