#pragma once
#include <string>

/// Whether the scene `sceneName`, just loaded, can be played as the match: its bootstrap ran, and every
/// level it may play (each template of GameConfig.Levels, or the hand-placed one) holds the player's
/// raft and a bot raft. Throws engine::LoadError naming the file, the JSON location and the reason.
void RequirePlayableMatch(const std::string& sceneName);
