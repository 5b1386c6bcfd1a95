#pragma once

namespace engine {

class DesktopJavaBridge;

/// The engine's player class, whose static field "currentActivity" holds the activity plug-ins are made with.
inline constexpr const char* kJavaPlayerClass = "org.flotilla.engine.GamePlayer";

/// Registers the desktop plug-ins on `bridge`: the current activity and the vibration plug-in with no
/// motor (a windowed run registers it again on SDL rumble, VibrateControllerPlugin::Register).
void InstallDesktopPlugins(DesktopJavaBridge& bridge);

}  // namespace engine
