#pragma once

namespace engine {
class Component;
struct ReadContext;
}  // namespace engine
class GameConfig;
class _GameManager;

/// What the tuning record and the match scene must hold, checked as their files load, so that bad data
/// stops the load with the file, the JSON location and the reason instead of failing in play.
namespace BootstrapChecks {

/// The three bot colour lists are parallel and not empty; the plate prefab carries a Plate; every
/// level template is there and carries a Level on its root.
void CheckGameConfig(const GameConfig& config, engine::ReadContext& ctx);

/// The record, the audio player on the first child, the level holder and what the mode needs of them.
void CheckGameManager(const _GameManager& bootstrap, engine::ReadContext& ctx);

/// For components that take the match services from the bootstrap's slots when they wake: a scene that
/// holds one must hold an active _GameManager. Prefab templates are judged where they are played.
void RequireBootstrapInScene(const engine::Component& component, engine::ReadContext& ctx);

}  // namespace BootstrapChecks
