#pragma once
#include "app/MatchOptions.h"

/// Plays the chosen scene without a window and prints one summary line. A match plays until the level is
/// decided or `maxSeconds` of simulated time have passed; the framework's flow plays for `maxSeconds`.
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
