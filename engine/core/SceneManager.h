#pragma once
#include <string>

namespace engine {

class Scene;

/// Game code's access to scene loading: a load asked for during a frame happens at its end.
class SceneManager {
public:
    static void LoadScene(const std::string& name);
    static Scene& GetActiveScene();
};

}  // namespace engine
