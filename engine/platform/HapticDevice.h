#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// A motor that rumbles: a game controller's or a haptic device's on desktops.
class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual std::string name() const = 0;
    /// Rumbles at `strength` (0 to 1) for at most `milliseconds`, replacing what ran before; 0 stops it.
    virtual void Rumble(float strength, uint32_t milliseconds) = 0;
};

}  // namespace engine
