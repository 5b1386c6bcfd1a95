/*
 * Holds the pool's untemplated half: storing members once per type and placing them under a
 * parent.
 */
#include "game/presentation/pool/Pool.h"

#include <algorithm>

#include "engine/assets/TypeBuilder.h"

// Off runs before the component check, so a unit that is refused has been put away all the same.
void Pool::Add(IPoolable* unit) {
    unit->Off();
    auto* component = dynamic_cast<engine::Component*>(unit);
    if (!component) return engine::Log::Warning("only components can be pooled");
    std::vector<engine::Ref<engine::Component>>& list = pullableLists[unit->Type()];
    if (std::find(list.begin(), list.end(), component) == list.end()) list.emplace_back(component);
}

void Pool::Place(IPoolable& member, engine::Transform* parent, const engine::Vector3* localscale) {
    engine::Transform* holder = member.Transform();
    // Without a parent the scale is not applied either.
    if (!parent || !holder) return;
    holder->SetParent(parent, true);
    if (localscale) holder->SetLocalScale(*localscale);
}

void Pool::Describe(engine::TypeBuilder<Pool>& type) {
    type.Base<engine::Behaviour>().Field("IPullablePrefabs", &Pool::IPullablePrefabs);
}
