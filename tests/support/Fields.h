#pragma once
#include <cstdint>
#include <map>
#include <typeinfo>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/EngineContext.h"

namespace testsupport {

/// Sets fields of an object by their file names, as a scene file would, also those the type keeps
/// private. T is the registered type whose fields are meant (a base for an unregistered test subclass);
/// object ids in `values` name the entries of `objects`.
template <class T>
void SetFields(T& object, const engine::Json& values, const std::map<int64_t, engine::GameObject*>& objects = {}) {
    const engine::EngineContext& running = engine::EngineContext::Current();
    const auto& types = running.Get<engine::TypeRegistry>();
    engine::ReadContext ctx{types, &running.Get<engine::AssetDatabase>(), "test values", {},
                            [&objects](int64_t id) -> engine::GameObject* {
                                const auto found = objects.find(id);
                                return found == objects.end() ? nullptr : found->second;
                            }};
    types.Get(typeid(T)).ReadFields(&object, values, ctx, true);
}

}  // namespace testsupport
