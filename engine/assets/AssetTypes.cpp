#include "engine/assets/AssetTypes.h"

#include "engine/assets/ActionEvent.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"

namespace engine {

namespace {
// The core knows no registry, so its one described type is described here.
void DescribeBehaviour(TypeBuilder<Behaviour>& type) {
    type.Property<bool>(
        "enabled", [](const Behaviour& b) { return b.enabled(); }, [](Behaviour& b, bool v) { b.SetEnabled(v); });
}
}  // namespace

void RegisterAssetTypes(TypeRegistry& r) {
    r.Record<PersistentCall>("PersistentCall");
    r.Record<ActionEvent>("ActionEvent");
    r.AbstractComponent<Behaviour>("Behaviour", DescribeBehaviour);
}

}  // namespace engine
