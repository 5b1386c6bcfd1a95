/*
 * Bundles the service components' registration and the reset of their shared state into the module
 * record that the engine receives.
 */
#include "game/services/ServicesModule.h"

#include "engine/assets/TypeBuilder.h"
#include "game/services/Analytics.h"
#include "game/services/GunmanLossRumble.h"
#include "game/services/LvlEvents.h"
#include "game/services/Vibrator.h"
#include "game/services/VibratorController.h"

namespace {
void RegisterServicesTypes(engine::TypeRegistry& r) {
    using namespace Orbel::Analytics;
    r.Component<Analytics>("Analytics");
    r.Component<LvlEvents>("LvlEvents");
    r.Component<Orbel::Vibrator::Vibrator>("Vibrator");
    r.Component<Orbel::Vibrator::VibratorController>("VibratorController");
    r.Component<Orbel::Vibrator::GunmanLossRumble>("GunmanLossRumble");
}

// canVibrate is static and so outlives every component; this puts back its initial value, so a
// switch-off does not carry over past a reset.
void ResetStatics() { Orbel::Vibrator::Vibrator::canVibrate = true; }
}  // namespace

engine::EngineModule ServicesModule() { return {"services", RegisterServicesTypes, ResetStatics}; }
