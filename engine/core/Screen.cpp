#include "engine/core/Screen.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

int Screen::width() { return Engine::Current().applicationSettings().screenWidth; }
int Screen::height() { return Engine::Current().applicationSettings().screenHeight; }
void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("screen size must be positive");
    Engine::Current().applicationSettings().screenWidth = width;
    Engine::Current().applicationSettings().screenHeight = height;
}

}  // namespace engine
