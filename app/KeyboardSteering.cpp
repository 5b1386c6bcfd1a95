/*
 * Turns key presses and releases into drags of one synthetic finger. Apply keeps the set of held
 * steering keys up to date and works out the heading afresh from the whole set at each change, so
 * releasing one key leaves the pull of the others in place.
 */
#include "app/KeyboardSteering.h"

#include <optional>

#include "engine/input/KeyInput.h"
#include "engine/math/Vec2.h"

namespace {
using engine::KeyCode;

// Finger id of the keys, apart from real touches, the autopilot's and the controllers'.
constexpr int kKeyboardFinger = 900;

bool Steers(KeyCode key) {
    switch (key) {
        case KeyCode::Left:
        case KeyCode::Right:
        case KeyCode::Up:
        case KeyCode::Down:
        case KeyCode::W:
        case KeyCode::A:
        case KeyCode::S:
        case KeyCode::D: return true;
        default: return false;
    }
}
}  // namespace

KeyboardSteering::KeyboardSteering(engine::InputQueue& input) : finger_(input, kKeyboardFinger) {}

bool KeyboardSteering::Apply(const engine::KeyInput& key) {
    if (!Steers(key.key)) return false;
    // Still reported as taken, although neither the held set nor the finger needs a change.
    if (key.repeat) return true;  // held already
    if (key.released)
        held_.erase(key.key);
    else
        held_.insert(key.key);
    const engine::Vector2 heading(Toward(KeyCode::Right, KeyCode::D) - Toward(KeyCode::Left, KeyCode::A),
                                  Toward(KeyCode::Up, KeyCode::W) - Toward(KeyCode::Down, KeyCode::S));
    const bool atRest = heading == engine::Vector2(0, 0);
    // Up with Right gives (1, 1), scaled to about (0.71, 0.71), so a diagonal pulls no harder than
    // a single key.
    finger_.Steer(atRest ? std::nullopt : std::optional(engine::Vec2::Normalized(heading)));
    return true;
}

float KeyboardSteering::Toward(engine::KeyCode arrow, engine::KeyCode letter) const {
    return held_.contains(arrow) || held_.contains(letter) ? 1.0f : 0.0f;
}
