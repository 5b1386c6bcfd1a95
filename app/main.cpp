#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "app/HeadlessRun.h"
#include "app/OptionChecks.h"
#include "app/WindowedRun.h"

namespace {
constexpr uint64_t kLargestWindow = 16384;

/// A command line that cannot be played: one line on the error stream and the usage exit code.
int Refuse(const std::string& why) {
    std::fprintf(stderr, "flotilla: %s\n", why.c_str());
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Flotilla: steer a raft of tiles, collect gunmen, defeat the bot rafts."};
    bool headless = false;
    MatchOptions match;
    float seconds = 0;
    WindowedRun::Options windowed;
    using namespace OptionChecks;
    cli.add_flag("--headless", headless, "play one match without a window and print its summary (the default without a display)");
    CLI::Option* autoplayFlag = cli.add_flag("--autoplay", match.autoplay, "let the autopilot steer the player's raft through synthetic touches");
    cli.add_flag("--reckless", match.reckless, "with --autoplay: charge the strongest bot at once (shows a lost match)")->needs(autoplayFlag);
    cli.add_option("--seed", match.seed, "random seed of the match")->check(Whole(0, UINT64_MAX));
    cli.add_option("--level", match.level, "level to play, counted from 1")->check(Whole(1, INT32_MAX));
    cli.add_option("--seconds", seconds, "most simulated seconds to play (headless default: 300; windowed: until closed)")
        ->check(Real(0, kLongestRun, false));
    cli.add_option("--data-dir", match.dataDir, "where settings and outboxes are stored")->check(NotEmpty());
    cli.add_option("--assets", match.assetsRoot, "the assets folder")->check(NotEmpty());
    cli.add_option("--width", windowed.width, "window width in points")->check(Whole(1, kLargestWindow));
    cli.add_option("--height", windowed.height, "window height in points")->check(Whole(1, kLargestWindow));
    CLI::Option* screenshotOption =
        cli.add_option("--screenshot", windowed.screenshotPath, "write a PNG of the window at --at seconds, then quit")->check(NotEmpty());
    cli.add_option("--at", windowed.screenshotAt, "simulated seconds at which --screenshot is taken")
        ->check(Real(0, kLongestRun, true))
        ->needs(screenshotOption);
    cli.add_flag("--fps-log", windowed.fpsLog, "print the median and 95th-percentile frame times when the window closes");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return Refuse(e.what());
    }
    const bool windowless = headless || !WindowedRun::DisplayAvailable();
    if (const std::string refusal = WindowOnlyRefusal(windowless, windowed); !refusal.empty()) return Refuse(refusal);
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
