/*
 * Fills a desktop bridge with the classes and static field the game expects to find.
 */
#include "engine/platform/DesktopPlugins.h"

#include "engine/platform/DesktopActivity.h"
#include "engine/platform/DesktopJavaBridge.h"
#include "engine/platform/VibrateControllerPlugin.h"

namespace engine {

void InstallDesktopPlugins(DesktopJavaBridge& bridge) {
    bridge.RegisterClass(DesktopActivity::kClassName, [](const std::vector<JavaValue>& arguments) {
        // Null for unexpected arguments makes the bridge's Create throw "no constructor".
        return arguments.empty() ? std::make_unique<DesktopActivity>() : nullptr;
    });
    // Create needs the class registered above.
    bridge.SetStatic(kJavaPlayerClass, "currentActivity", bridge.Create(DesktopActivity::kClassName, {}));
    VibrateControllerPlugin::RegisterWithAnswers(bridge, HapticAnswers::None());
}

}  // namespace engine
