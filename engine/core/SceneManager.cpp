#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"

namespace engine {

void SceneManager::LoadScene(const std::string& name) { Engine::Current().RequestSceneLoad(name); }
Scene& SceneManager::GetActiveScene() { return Engine::Current().world().activeScene(); }

}  // namespace engine
