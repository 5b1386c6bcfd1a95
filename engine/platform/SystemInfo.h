#pragma once
#include <string>

#include "engine/platform/DeviceFacts.h"

namespace engine {

/// The running engine's device facts, as game code asks for them.
class SystemInfo {
public:
    static DeviceType deviceType();
    static std::string deviceModel();
    static std::string deviceName();
};

}  // namespace engine
