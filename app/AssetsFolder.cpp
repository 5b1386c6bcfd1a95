/*
 * Finds the running executable and, from its folder, the assets, using error codes so that a
 * failed lookup falls through to the next choice.
 */
#include "app/AssetsFolder.h"

#include <system_error>

namespace fs = std::filesystem;

fs::path ExecutablePath(const char* argv0) {
    std::error_code error;
    if (fs::path self = fs::read_symlink("/proc/self/exe", error); !error) return self;
    return fs::absolute(argv0, error);
}

fs::path InstalledAssetsFromExecutable() { return FLOTILLA_INSTALLED_ASSETS; }

std::string DefaultAssetsFolder(const fs::path& executable) {
    const fs::path folder = executable.parent_path();
    std::error_code error;
    if (const fs::path beside = folder / "assets"; fs::is_directory(beside, error)) return beside.string();
    // If the installed path is absolute, operator/ drops the folder; if relative, its ".." steps
    // are folded by text alone.
    return (folder / InstalledAssetsFromExecutable()).lexically_normal().string();
}
