/*
 * Picks the data folder from the environment, treating a variable set to nothing as unset; the
 * folder is not created here.
 */
#include "app/DataFolder.h"

#include <cstdlib>

std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/flotilla";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/flotilla";
    return ".flotilla";
}
