/*
 * Turns a stream of deflections into press, drag and lift events for one finger, sending an event
 * just when something changes.
 */
#include "app/SteeringFinger.h"

#include "engine/core/Screen.h"
#include "engine/input/InputQueue.h"

void SteeringFinger::Steer(const std::optional<engine::Vector2>& deflection) {
    if (!deflection) {
        if (pressed_) input_.PointerUp(fingerId_, anchor_);
        pressed_ = false;
        return;
    }
    if (!pressed_) {
        anchor_ = engine::Vector2(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.3f);
        input_.PointerDown(fingerId_, anchor_);
        pressed_ = true;
        // Forgets the target from before the lift, so the first drag after a new press is sent
        // even if it is the same point.
        at_.reset();
    }
    // A deflection of (0.5, 0) drags to 60 pixels right of the anchor.
    const engine::Vector2 target = anchor_ + *deflection * kFullDragPixels;
    if (at_ == target) return;  // a finger held still sends nothing
    input_.PointerMove(fingerId_, target);
    at_ = target;
}
