/*
 * Gathers the machine's description from the operating system; a source that cannot be read yields
 * an empty string instead of an error.
 */
#include "engine/platform/DeviceFacts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace engine {

namespace {
std::string FirmwareProductName() {
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    std::string line;
    // If the file is missing or unreadable, the line stays empty and the caller falls back.
    std::getline(file, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

std::string PlatformAndProcessor() {
    utsname os{};
    if (uname(&os) != 0) return "";
    return std::string(os.sysname) + " " + os.machine;
}

std::string HostName() {
    // Zero-filled and passed one byte short, so the name ends in a zero even if cut off.
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 ? name : "";
}
}  // namespace

std::string DeviceTypeName(DeviceType type) {
    switch (type) {
        case DeviceType::Handheld: return "Handheld";
        case DeviceType::Console: return "Console";
        case DeviceType::Desktop: return "Desktop";
        default: return "Unknown";
    }
}

DeviceFacts DeviceFacts::OfThisMachine() {
    const std::string product = FirmwareProductName();
    return {DeviceType::Desktop, product.empty() ? PlatformAndProcessor() : product, HostName()};
}

}  // namespace engine
