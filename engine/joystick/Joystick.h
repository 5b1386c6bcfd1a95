#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class RectTransform;

/// On-screen joystick on an interface element (the touch area): a press is the first drag step, a drag
/// moves the handle inside the background and sets the direction, a release centres both. It follows one
/// pointer at a time; other pointers are ignored until that one goes up.
/// The direction is the pointer's offset from the background's pivot over the background's half size:
/// zero up to `deadZone`, at most length 1, limited by `axisOptions`, each component optionally snapped
/// to -1, 0 or 1. The handle moves `handleRange` times the background's half size at full deflection.
class Joystick : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

    float handleRange = 1;
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;

    float Horizontal() const;
    float Vertical() const;
    /// (Horizontal, Vertical), shortened to length 1 when snapping both makes it longer.
    Vector2 Direction() const;

    /// Centres the handle; derived set-ups call this first.
    void Start() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    static void Describe(TypeBuilder<Joystick>& type);

protected:
    /// The anchoredPosition that puts the background's pivot on a screen point.
    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPosition) const;
    /// Whether a press from this pointer would be taken (no other pointer is held).
    bool AcceptsPress() const { return pointerId_ == kNoPointer; }
    bool IsHeldBy(const PointerEventData& eventData) const;

private:
    static constexpr int kNoPointer = -2;  // -1 is the mouse

    Vector2 FormatInput(Vector2 input) const;
    float SnapFloat(float value, AxisOptions snapAxis) const;

    Vector2 input_{0, 0};
    int pointerId_ = kNoPointer;
};

}  // namespace engine
