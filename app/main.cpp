#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "app/HeadlessRun.h"

int main(int argc, char** argv) {
    CLI::App cli{"Flotilla: steer a raft of tiles, collect gunmen, defeat the bot rafts."};
    HeadlessRun::Options options;
    bool headless = true;
    cli.add_flag("--headless", headless, "play without a window (the only mode this build has)");
    cli.add_flag("--autoplay", options.autoplay, "let the autopilot steer the player's raft");
    cli.add_option("--seed", options.seed, "random seed of the match");
    cli.add_option("--level", options.level, "level to play, counted from 1")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", options.maxSeconds, "most simulated seconds to play")->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", options.dataDir, "where settings and outboxes are stored");
    cli.add_option("--assets", options.assetsRoot, "the assets folder");
    CLI11_PARSE(cli, argc, argv);
    try {
        return HeadlessRun(options).Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "flotilla: %s\n", e.what());
        return 1;
    }
}
