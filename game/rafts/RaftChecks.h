#pragma once
#include <string>

namespace engine {
class GameObject;
struct ReadContext;
}  // namespace engine
class Character;
class Plate;
class Player;

/// What raft files must hold, checked as they load: bad data stops the load with the file, the JSON
/// location and the reason instead of failing in play.
namespace RaftChecks {

/// Start counts of at most kMostAtStart, and the centre marker with the raft's label.
void CheckCharacter(const Character& raft, engine::ReadContext& ctx);

/// A plate to start on and a rigid body to push.
void CheckPlayer(const Player& raft, engine::ReadContext& ctx);

/// Why a level (a template or a live one) cannot be played as a match: it lacks the player's raft or
/// a bot raft to defeat. Empty when it can. A win count above the bots is fine: defeated bots return.
std::string MissingRaftOfMatch(const engine::GameObject& level);

/// One gunman template per kind, in kind order, each carrying a Unit of that kind; four places.
void CheckPlate(const Plate& plate, engine::ReadContext& ctx);

/// The most plates or gunmen a raft may be set to start with.
inline constexpr int kMostAtStart = 1000;

}  // namespace RaftChecks
