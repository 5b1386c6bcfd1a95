#pragma once

namespace CLI {
class App;
}
struct MatchOptions;

/// The options that choose and steer a match, as the desktop program and the browser page both take them.
void AddMatchOptions(CLI::App& cli, MatchOptions& match);
