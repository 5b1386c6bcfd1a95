#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "app/HeadlessRun.h"

int main(int argc, char** argv) {
    CLI::App cli{"Flotilla: steer a raft of tiles, collect gunmen, defeat the bot rafts."};
    HeadlessRun::Options options;
    cli.add_option("--seed", options.seed, "random seed of the match");
    cli.add_option("--seconds", options.seconds, "simulated seconds to run")->check(CLI::PositiveNumber);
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
