#include "engine/assets/Resources.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"

namespace engine {

std::optional<std::string> Resources::LoadText(const std::string& name) { return Engine::Current().assets().LoadText(name); }

}  // namespace engine
