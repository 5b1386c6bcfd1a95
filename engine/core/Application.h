#pragma once

namespace engine {

/// Game code's access to the application's frame-rate target.
class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
