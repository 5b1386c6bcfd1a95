// The game's entry point in the browser. The page passes its URL's query as arguments
// (?autoplay&level=2 gives --autoplay --level 2) and mounts the persistent data folder it names.
#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "app/BrowserRun.h"
#include "app/MatchCli.h"
#include "app/OptionChecks.h"

/// For the page's scripts: the match as JSON (see BrowserRun::State); valid until the next call.
extern "C" const char* flotilla_state() {
    static std::string state;
    state = BrowserRun::State();
    return state.c_str();
}

int main(int argc, char** argv) {
    CLI::App cli{"Flotilla in the browser: steer a raft of tiles, collect gunmen, defeat the bot rafts."};
    BrowserRun::Options options;
    options.match.assetsRoot = FLOTILLA_WEB_ASSETS;
    AddMatchOptions(cli, options.match);
    using namespace OptionChecks;
    cli.add_option("--render-scale", options.renderScale, WithDefault("drawing pixels per device pixel", "at most two per CSS pixel"))
        ->check(Real(0, 1, false));
    cli.add_flag("--fps-log", options.fpsLog, WithDefault("print the median and 95th-percentile frame times when play stops", "off"));
    cli.add_option("--seconds", options.maxSeconds, WithDefault("stop after this many simulated seconds", "play on"))
        ->check(Real(0, kLongestRun, false));
    CLI11_PARSE(cli, argc, argv);
    try {
        return BrowserRun::Start(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "flotilla: %s\n", e.what());
        return 1;
    }
}
