#include "app/HeadlessRun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/GameModule.h"

namespace {
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/flotilla";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/flotilla";
    return ".flotilla";
}
}  // namespace

int HeadlessRun::Run() {
    InstallGame();
    engine::Engine eng({.assetsRoot = options_.assetsRoot,
                        .headless = true,
                        .seed = options_.seed,
                        .dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir});
    eng.LoadScene("Gameplay");
    const float dt = 1.0f / 60;
    eng.Advance(options_.seconds, dt);
    std::printf("flotilla: ran \"Gameplay\" headless for %.2f s (%lld frames), %zu objects alive\n",
                options_.seconds, static_cast<long long>(eng.time().frameCount), eng.world().objectCount());
    for (engine::GameObject* root : eng.world().activeScene().roots())
        std::printf("  %s (%d children)\n", root->name().c_str(), root->transform()->childCount());
    return 0;
}
