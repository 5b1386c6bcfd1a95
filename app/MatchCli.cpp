/*
 * Binds the command-line options of a match to the fields of a MatchOptions. Parsing writes
 * straight into that object, so it must still exist when the parser runs. Options that take a
 * value show what the field holds on entry as their default, so callers set their own defaults
 * before this call.
 */
#include "app/MatchCli.h"

#include <cstdint>

#include <CLI/CLI.hpp>

#include "app/MatchOptions.h"
#include "app/OptionChecks.h"

void AddMatchOptions(CLI::App& cli, MatchOptions& match) {
    using namespace OptionChecks;
    CLI::Option* autoplayFlag = cli.add_flag("--autoplay", match.autoplay, WithDefault("let the autopilot steer the player's raft through synthetic touches", "off"));
    // The needs() link makes parsing fail when --reckless is given without --autoplay.
    cli.add_flag("--reckless", match.reckless, WithDefault("with --autoplay: charge the strongest bot at once (shows a lost match)", "off"))->needs(autoplayFlag);
    cli.add_option("--scene", match.scene,
                   WithDefault("scene to play: Gameplay (the match), Framework (the framework's windows) or Haptics (the vibration diagnostics)",
                               match.scene))
        ->check(CLI::IsMember({"Gameplay", "Framework", "Haptics"}));
    cli.add_option("--seed", match.seed, WithDefault("random seed of the match", match.seed))->check(Whole(0, UINT64_MAX));
    // The lower bound of 1 keeps the index level - 1, set when the match starts, from going
    // negative.
    cli.add_option("--level", match.level, WithDefault("level to play, counted from 1", match.level))->check(Whole(1, INT32_MAX));
    cli.add_option("--data-dir", match.dataDir, WithDefault("where settings and outboxes are stored", match.dataDir))->check(NotEmpty());
    cli.add_option("--assets", match.assetsRoot, WithDefault("the assets folder", match.assetsRoot))->check(NotEmpty());
}
