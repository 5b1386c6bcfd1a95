/*
 * Gives the engine one value for the subsystem: its name, the callback that registers six types by
 * name, and the callback that empties the static slots of _GameManager.
 */
#include "game/bootstrap/BootstrapModule.h"

#include "engine/assets/TypeBuilder.h"
#include "game/bootstrap/AudioPlayer.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/Level.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"

namespace {
// Internal linkage keeps this apart from the global function of the same name.
void RegisterBootstrapTypes(engine::TypeRegistry& r) {
    r.Record<GameConfig>("GameConfig");
    r.Component<Level>("Level");
    r.Component<AudioPlayer>("AudioPlayer");
    r.Component<_GameManager>("_GameManager");
    r.Component<StageManager>("StageManager");
    r.Component<StageProgressManager>("StageProgressManager");
}
}  // namespace

engine::EngineModule BootstrapModule() { return {"bootstrap", RegisterBootstrapTypes, _GameManager::ResetStatics}; }
