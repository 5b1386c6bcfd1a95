/*
 * Reads the command line and plays one match, in a window or headless. Defaults are put in place
 * first, CLI11 parses and checks the options over them, and the combination of options is judged
 * once it is known whether a window can open. The exit code is 2 for a command line that is
 * refused and 1 for an exception during the run; otherwise the run supplies it.
 */
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "app/AssetsFolder.h"
#include "app/DataFolder.h"
#include "app/HeadlessRun.h"
#include "app/MatchCli.h"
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
    cli.set_version_flag("--version", "flotilla " FLOTILLA_VERSION);
    bool headless = false;
    MatchOptions match;
    match.assetsRoot = DefaultAssetsFolder(ExecutablePath(argv[0]));
    match.dataDir = DefaultDataFolder();
    // Stays 0 when --seconds is not given. The check on that option refuses 0, so below 0 can
    // stand for no choice made.
    float seconds = 0;
    WindowedRun::Options windowed;
    using namespace OptionChecks;
    cli.add_flag("--headless", headless, WithDefault("play one match without a window and print its summary", "off; on where no display exists"));
    AddMatchOptions(cli, match);
    bool noVibration = false;
    cli.add_flag("--no-vibration", noVibration, WithDefault("no rumble when the player's raft loses a gunman", "off"));
    cli.add_option("--seconds", seconds, WithDefault("most simulated seconds to play", "300 headless; windowed: until closed"))
        ->check(Real(0, kLongestRun, false));
    // The help text takes its default from the field itself, so changing the field in
    // WindowedRun::Options changes the help as well. The field is an int, and the upper bound
    // keeps the checked value well within its range.
    cli.add_option("--width", windowed.width, WithDefault("window width in points", windowed.width))->check(Whole(1, kLargestWindow));
    cli.add_option("--height", windowed.height, WithDefault("window height in points", windowed.height))->check(Whole(1, kLargestWindow));
    CLI::Option* screenshotOption =
        cli.add_option("--screenshot", windowed.screenshotPath, WithDefault("write a PNG of the window at --at seconds, then quit", "none"))->check(NotEmpty());
    // Unlike --seconds, this accepts 0. Without --screenshot it would do nothing, so needs makes
    // --at alone a parse error.
    cli.add_option("--at", windowed.screenshotAt, WithDefault("simulated seconds at which --screenshot is taken", windowed.screenshotAt))
        ->check(Real(0, kLongestRun, true))
        ->needs(screenshotOption);
    cli.add_flag("--mute", windowed.mute, WithDefault("mute the sound, and keep it muted in later runs (M in the window toggles it)", "as stored; unmuted at first"));
    cli.add_flag("--fps-log", windowed.fpsLog, WithDefault("print the median and 95th-percentile frame times when the window closes", "off"));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return Refuse(e.what());
    }
    // The flag is worded as a negative and the match option as a positive, hence the inversion.
    match.vibration = !noVibration;
    const bool windowless = headless || !WindowedRun::DisplayAvailable();
    // Waits until parsing is done, because the answer depends on the display as well as on
    // --headless: where no display exists, --mute is refused even if --headless was not given.
    if (const std::string refusal = WindowOnlyRefusal(windowless, windowed); !refusal.empty()) return Refuse(refusal);
    try {
        // A headless run has no window to close, so it gets a limit of 300 simulated seconds when
        // none was chosen.
        if (windowless) return HeadlessRun({.match = match, .maxSeconds = seconds > 0 ? seconds : 300}).Run();
        windowed.match = match;
        // Here 0 is passed on as it is and means playing until the window closes.
        windowed.maxSeconds = seconds;
        return WindowedRun(windowed).Run();
    } catch (const std::exception& e) {
        // Whatever the run throws as a standard exception ends as one line on the error stream,
        // like a refusal but with its own exit code.
        std::fprintf(stderr, "flotilla: %s\n", e.what());
        return 1;
    }
}
