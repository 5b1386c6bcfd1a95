#include "game/services/ServicesModule.h"

#include "engine/assets/TypeBuilder.h"
#include "game/services/Analytics.h"
#include "game/services/LvlEvents.h"

namespace {
void RegisterTypes(engine::TypeRegistry& r) {
    using namespace Orbel::Analytics;
    r.Component<Analytics>("Analytics");
    r.Component<LvlEvents>("LvlEvents");
}
}  // namespace

engine::EngineModule ServicesModule() { return {"services", RegisterTypes, nullptr}; }
