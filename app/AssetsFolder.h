#pragma once
#include <filesystem>
#include <string>

/// The running executable's own path (/proc/self/exe), else `argv0` made absolute.
std::filesystem::path ExecutablePath(const char* argv0);

/// Where `cmake --install` puts the assets, relative to the folder it puts the executable in.
std::filesystem::path InstalledAssetsFromExecutable();

/// Where the game's assets are when no --assets names them, found from the executable's place so that the
/// game runs from any working folder: an "assets" folder beside it (a build folder links the checkout's
/// there), else the installed one. The installed place when neither exists, so that the load error names
/// where the assets were looked for.
std::string DefaultAssetsFolder(const std::filesystem::path& executable);
