/*
 * Reads and writes the screen size held in the current engine context's application settings,
 * keeping no copy here.
 */
#include "engine/core/Screen.h"

#include <stdexcept>

#include "engine/core/ApplicationSettings.h"
#include "engine/core/EngineContext.h"

namespace engine {

int Screen::width() { return EngineContext::Current().applicationSettings().screenWidth; }
int Screen::height() { return EngineContext::Current().applicationSettings().screenHeight; }
void Screen::SetSize(int width, int height) {
    // Checked before either store, so a rejected size leaves both old values in place.
    if (width <= 0 || height <= 0) throw std::invalid_argument("screen size must be positive");
    EngineContext::Current().applicationSettings().screenWidth = width;
    EngineContext::Current().applicationSettings().screenHeight = height;
}

}  // namespace engine
