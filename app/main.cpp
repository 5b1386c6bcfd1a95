#include <cstdio>
#include <cstdlib>
#include <exception>

#include <CLI/CLI.hpp>

#include "app/HeadlessRun.h"
#include "app/WindowedRun.h"

namespace {
bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Flotilla: steer a raft of tiles, collect gunmen, defeat the bot rafts."};
    bool headless = false;
    MatchOptions match;
    float seconds = 0;
    WindowedRun::Options windowed;
    cli.add_flag("--headless", headless, "play one match without a window and print its summary (the default without a display)");
    cli.add_flag("--autoplay", match.autoplay, "let the autopilot steer the player's raft through synthetic touches");
    cli.add_flag("--reckless", match.reckless, "with --autoplay: charge the strongest bot at once (shows a lost match)");
    cli.add_option("--seed", match.seed, "random seed of the match");
    cli.add_option("--level", match.level, "level to play, counted from 1")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", seconds, "most simulated seconds to play (headless default: 300; windowed: until closed)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", match.dataDir, "where settings and outboxes are stored");
    cli.add_option("--assets", match.assetsRoot, "the assets folder");
    cli.add_option("--width", windowed.width, "window width in points")->check(CLI::PositiveNumber);
    cli.add_option("--height", windowed.height, "window height in points")->check(CLI::PositiveNumber);
    cli.add_option("--screenshot", windowed.screenshotPath, "write a PNG of the window at --at seconds, then quit");
    cli.add_option("--at", windowed.screenshotAt, "simulated seconds at which --screenshot is taken")->check(CLI::NonNegativeNumber);
    cli.add_flag("--fps-log", windowed.fpsLog, "print the median and 95th-percentile frame times when the window closes");
    CLI11_PARSE(cli, argc, argv);
    const bool windowless = headless || !DisplayAvailable();
    if (windowless && !windowed.screenshotPath.empty()) {
        std::fprintf(stderr, "flotilla: --screenshot needs a window: run where a display exists (or under xvfb-run -a)\n");
        return 2;
    }
    try {
        if (windowless) return HeadlessRun({.match = match, .maxSeconds = seconds > 0 ? seconds : 300}).Run();
        windowed.match = match;
        windowed.maxSeconds = seconds;
        return WindowedRun(windowed).Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "flotilla: %s\n", e.what());
        return 1;
    }
}
