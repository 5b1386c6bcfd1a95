/*
 * The class holds no state of its own: both calls go to the settings of the current engine
 * context.
 */
#include "engine/core/Application.h"

#include "engine/core/ApplicationSettings.h"
#include "engine/core/EngineContext.h"

namespace engine {

int Application::targetFrameRate() { return EngineContext::Current().applicationSettings().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { EngineContext::Current().applicationSettings().targetFrameRate = fps; }

}  // namespace engine
