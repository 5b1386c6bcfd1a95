#pragma once
#include <string>

/// Where the game keeps its settings and outboxes by default: $XDG_DATA_HOME/flotilla, else
/// ~/.local/share/flotilla, else ./.flotilla.
std::string DefaultDataFolder();
