/*
 * Forwards to the current engine context; LoadScene only files a request, so the calling code
 * continues before the load.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/EngineContext.h"
#include "engine/core/World.h"

namespace engine {

void SceneManager::LoadScene(const std::string& name) { EngineContext::Current().RequestSceneLoad(name); }
Scene& SceneManager::GetActiveScene() { return EngineContext::Current().world().activeScene(); }

}  // namespace engine
