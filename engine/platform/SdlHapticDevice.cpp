/*
 * Finds one device that rumbles through SDL and drives it by strength and duration. Open tries
 * game controllers before plain haptic devices, so one of the two handles is set and the other is
 * null, and Rumble chooses its SDL call by that. A successful Open keeps the SDL subsystems
 * running until the destructor has closed the device.
 */
#include "engine/platform/SdlHapticDevice.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

SDL_GameController* OpenRumblingController() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (controller && SDL_GameControllerHasRumble(controller)) return controller;
        if (controller) SDL_GameControllerClose(controller);
    }
    return nullptr;
}

SDL_Haptic* OpenRumblingHaptic() {
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) return haptic;
        if (haptic) SDL_HapticClose(haptic);
    }
    return nullptr;
}
}  // namespace

std::unique_ptr<HapticDevice> SdlHapticDevice::Open() {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::Warning("haptics: no game controllers or haptic devices: {}", SDL_GetError());
        return nullptr;
    }
    // SDL may return null for a name; the ?: then supplies the text, since a std::string cannot be
    // built from null.
    if (SDL_GameController* controller = OpenRumblingController())
        return std::unique_ptr<HapticDevice>(
            new SdlHapticDevice(controller, nullptr, SDL_GameControllerName(controller) ?: "game controller"));
    if (SDL_Haptic* haptic = OpenRumblingHaptic())
        return std::unique_ptr<HapticDevice>(
            new SdlHapticDevice(nullptr, haptic, SDL_HapticName(SDL_HapticIndex(haptic)) ?: "haptic device"));
    Log::Info("haptics: no game controller or haptic device that rumbles");
    // SDL counts initialisations, so this gives back the one taken above; after a success the
    // destructor does it.
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
}

SdlHapticDevice::~SdlHapticDevice() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (haptic_) SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(kSubsystems);
}

void SdlHapticDevice::Rumble(float strength, uint32_t milliseconds) {
    strength = std::clamp(strength, 0.0f, 1.0f);
    if (controller_) {
        // Scales to SDL's 16-bit range, cutting the fraction: 0.5 gives 32767. Strength 0 gives 0,
        // which stops both motors.
        const auto motor = static_cast<Uint16>(strength * 0xFFFF);
        SDL_GameControllerRumble(controller_, motor, motor, milliseconds);
    } else if (strength <= 0) {
        SDL_HapticRumbleStop(haptic_);
    } else {
        SDL_HapticRumblePlay(haptic_, strength, milliseconds);
    }
}

}  // namespace engine
