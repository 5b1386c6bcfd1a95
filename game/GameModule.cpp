/*
 * Builds one module per game subsystem and installs them in the engine one after another.
 */
#include "game/GameModule.h"

#include "engine/runtime/Engine.h"
#include "game/bootstrap/BootstrapModule.h"
#include "game/cameras/CamerasModule.h"
#include "game/combat/CombatModule.h"
#include "game/combat/pickups/PickUpsModule.h"
#include "game/framework/FlowModule.h"
#include "game/framework/FrameworkModule.h"
#include "game/input/InputModule.h"
#include "game/presentation/PresentationModule.h"
#include "game/presentation/meshutility/MeshUtilityModule.h"
#include "game/rafts/RaftsModule.h"
#include "game/services/ServicesModule.h"
#include "game/ui/HudModule.h"

// All the modules are built into a temporary vector before the first is installed. That vector
// lives until the loop ends, so each element can be moved out. A new subsystem goes below those
// whose types it derives from.
void InstallGame() {
    // One entry per subsystem, in this order: a subsystem's types may derive from those of the ones above.
    for (engine::EngineModule& module : std::vector{BootstrapModule(), FrameworkModule(), RaftsModule(), CombatModule(),
                                                    CamerasModule(), InputModule(), HudModule(), ServicesModule(),
                                                    PresentationModule(), MeshUtilityModule(), PickUpsModule(), FlowModule()})
        engine::Engine::InstallModule(std::move(module));
}
