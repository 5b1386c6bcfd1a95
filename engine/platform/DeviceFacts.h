#pragma once
#include <string>

namespace engine {

/// The kinds of device the game may run on.
enum class DeviceType { Unknown, Handheld, Console, Desktop };

/// "Desktop", "Handheld", ...
std::string DeviceTypeName(DeviceType type);

/// What the game may know of the machine it runs on. The engine finds them at start; tests set their own.
struct DeviceFacts {
    DeviceType type = DeviceType::Unknown;
    std::string model;
    std::string name;

    /// This machine: a desktop; its model from the firmware's product name where the OS shows one, else
    /// the platform and processor ("Linux x86_64"); its name the host name.
    static DeviceFacts OfThisMachine();
};

}  // namespace engine
