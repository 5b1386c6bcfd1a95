#pragma once

namespace engine {

/// Size of the screen in pixels: the window's drawable size, or the headless size from the options.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine
