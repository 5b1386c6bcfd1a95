#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace engine {

int Application::targetFrameRate() { return Engine::Current().applicationSettings().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Engine::Current().applicationSettings().targetFrameRate = fps; }

}  // namespace engine
