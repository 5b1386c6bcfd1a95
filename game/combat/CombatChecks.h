#pragma once

namespace engine {
struct ReadContext;
}  // namespace engine
class FloatingUnit;
class Unit;

/// What gunman files must hold, checked as they load: bad data stops the load with the file, the JSON
/// location and the reason instead of failing in play.
namespace CombatChecks {

/// A bullet template that carries a Bullet.
void CheckUnit(const Unit& unit, engine::ReadContext& ctx);

/// A kind a raft can place: "Pistol", "Rifle" or "Minigun".
void CheckFloatingUnit(const FloatingUnit& floating, engine::ReadContext& ctx);

}  // namespace CombatChecks
