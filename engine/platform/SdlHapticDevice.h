#pragma once
#include <memory>
#include <string>

#include "engine/platform/HapticDevice.h"

struct _SDL_GameController;
struct _SDL_Haptic;

namespace engine {

/// The rumble of the first connected game controller that has one, else of the first haptic device
/// that can rumble, through SDL.
class SdlHapticDevice : public HapticDevice {
public:
    /// The device, or nullptr (with the reason logged) when none is connected.
    static std::unique_ptr<HapticDevice> Open();
    ~SdlHapticDevice() override;

    std::string name() const override { return name_; }
    void Rumble(float strength, uint32_t milliseconds) override;

private:
    SdlHapticDevice(_SDL_GameController* controller, _SDL_Haptic* haptic, std::string name)
        : controller_(controller), haptic_(haptic), name_(std::move(name)) {}

    _SDL_GameController* controller_;
    _SDL_Haptic* haptic_;
    std::string name_;
};

}  // namespace engine
