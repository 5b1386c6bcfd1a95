/*
 * Reads through the AssetDatabase of the current engine context, looked up anew on each call.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/EngineContext.h"

namespace engine {

std::optional<std::string> Resources::LoadText(const std::string& name) { return EngineContext::Current().Get<AssetDatabase>().LoadText(name); }

}  // namespace engine
