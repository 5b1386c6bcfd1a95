#pragma once
#include <cstdint>
#include <string>

/// Runs the "Gameplay" scene without a window for a number of simulated seconds and prints what
/// happened: the scene's objects, the match state and the engine log.
class HeadlessRun {
public:
    struct Options {
        uint64_t seed = 1;
        float seconds = 5;
        std::string dataDir;  // empty: the user's data folder
        std::string assetsRoot = FLOTILLA_ASSETS_DIR;
    };
    explicit HeadlessRun(Options options) : options_(std::move(options)) {}
    int Run();

private:
    Options options_;
};
