/*
 * Registers the analytics and level event components under the names scene files use, each with
 * Behaviour as its base.
 */
#include "game/services/ServiceTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "game/services/Analytics.h"
#include "game/services/LvlEvents.h"

void RegisterServiceTypes(engine::TypeRegistry& r) {
    using engine::Behaviour;
    r.Component<Orbel::Analytics::Analytics>("Analytics").Base<Behaviour>();
    r.Component<Orbel::Analytics::LvlEvents>("LvlEvents").Base<Behaviour>();
}
