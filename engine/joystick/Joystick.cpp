/*
 * Pointer events write input_, and the accessors derive their values from it on demand. A press
 * claims pointerId_ and then runs the drag code, while drags and releases from any other pointer
 * are dropped. Snapping is applied on reading only, so the handle still follows the unsnapped
 * input.
 */
#include "engine/joystick/Joystick.h"

#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Vec2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Joystick::Horizontal() const { return snapX ? SnapFloat(input_.x, AxisOptions::Horizontal) : input_.x; }
float Joystick::Vertical() const { return snapY ? SnapFloat(input_.y, AxisOptions::Vertical) : input_.y; }
Vector2 Joystick::Direction() const { return Vec2::ClampMagnitude(Vector2(Horizontal(), Vertical()), 1); }

void Joystick::Start() {
    handle->anchoredPosition = Vector2{0, 0};
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    if (!AcceptsPress()) return;
    pointerId_ = eventData.pointerId;
    // pointerId_ must be set before this call, since OnDrag ignores a pointer that does not hold
    // the stick.
    OnDrag(eventData);
}

void Joystick::OnDrag(PointerEventData& eventData) {
    if (!IsHeldBy(eventData)) return;
    const Vector2 radius = background->sizeDelta * 0.5f;  // canvas units
    // Dividing by the scale factor brings the screen offset into the same canvas units as radius.
    const Vector2 offset = (eventData.position - RectLayout::ScreenPivot(*background)) / RectLayout::ScaleFactorOf(*background);
    // The locked axis is zeroed before measuring, so it counts neither towards the dead zone nor
    // the length limit.
    input_ = FormatInput(offset / radius);
    const float magnitude = Vec2::Magnitude(input_);
    // With radius 100 on both axes, offset (150, 200) gives (1.5, 2), length 2.5, and ends as
    // (0.6, 0.8).
    if (magnitude <= deadZone) input_ = Vector2{0, 0};
    else if (magnitude > 1) input_ /= magnitude;
    handle->anchoredPosition = input_ * radius * handleRange;
}

void Joystick::OnPointerUp(PointerEventData& eventData) {
    if (!IsHeldBy(eventData)) return;
    pointerId_ = kNoPointer;
    input_ = Vector2{0, 0};
    handle->anchoredPosition = Vector2{0, 0};
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPosition) const {
    return RectLayout::ScreenPointToAnchoredPosition(*background, screenPosition);
}

bool Joystick::IsHeldBy(const PointerEventData& eventData) const {
    return pointerId_ != kNoPointer && pointerId_ == eventData.pointerId;
}

Vector2 Joystick::FormatInput(Vector2 input) const {
    if (axisOptions == AxisOptions::Horizontal) return {input.x, 0};
    if (axisOptions == AxisOptions::Vertical) return {0, input.y};
    return input;
}

// With both axes free, a component snaps to 0 within 22.5 degrees of the other axis, else to its sign.
float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return 0;
    const float sign = value > 0 ? 1.0f : -1.0f;
    if (axisOptions != AxisOptions::Both) return sign;
    // The angle is unsigned, 0 to 180 from up, so left and right share one test. Input (0.3, 0.9)
    // lies about 18 degrees from up: Horizontal snaps to 0, Vertical to 1.
    const float angle = Vec2::Angle(input_, Vec2::up());
    if (snapAxis == AxisOptions::Horizontal) return (angle < 22.5f || angle > 157.5f) ? 0.0f : sign;
    return (angle > 67.5f && angle < 112.5f) ? 0.0f : sign;
}

void Joystick::Describe(TypeBuilder<Joystick>& type) {
    type.Base<Behaviour>()
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone)
        .Field("axisOptions", &Joystick::axisOptions)
        .Field("snapX", &Joystick::snapX)
        .Field("snapY", &Joystick::snapY)
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle);
}

}  // namespace engine
