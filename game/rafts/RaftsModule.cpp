/*
 * Gives the engine a module whose function registers the raft component types, each under its own
 * name.
 */
#include "game/rafts/RaftsModule.h"

#include "engine/assets/TypeBuilder.h"
#include "game/rafts/CenterOfGroup.h"
#include "game/rafts/Character.h"
#include "game/rafts/NeutralPlate.h"
#include "game/rafts/Plate.h"
#include "game/rafts/PlateBorderBuilder.h"
#include "game/rafts/Player.h"
#include "game/rafts/ScoreText.h"

namespace {
void RegisterRaftsTypes(engine::TypeRegistry& r) {
    // Registered as an abstract base; Player, which derives from it and names it in its Describe,
    // is registered as a component.
    r.AbstractComponent<Character>("Character");
    r.Component<Player>("Player");
    r.Component<Plate>("Plate");
    r.Component<PlateBorderBuilder>("PlateBorderBuilder");
    r.Component<NeutralPlate>("NeutralPlate");
    r.Component<CenterOfGroup>("CenterOfGroup");
    r.Component<ScoreText>("ScoreText");
}
}  // namespace

engine::EngineModule RaftsModule() { return {"rafts", RegisterRaftsTypes, nullptr}; }
