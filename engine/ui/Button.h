#pragma once
#include "engine/assets/ActionEvent.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

/// A control that raises `onClick` when clicked while interactable (listeners bound in files run first).
/// The event system clicks it when a pointer is released on it without dragging. While a pointer holds
/// it down, and while it is not interactable, the renderer tints the graphic on its object by `tint()`.
class Button : public Behaviour, public IPointerClickHandler, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    ActionEvent onClick;

    /// What a click does; the event system calls it, tests may too.
    void Click() {
        if (interactable && isActiveAndEnabled()) onClick.Invoke();
    }
    void OnPointerClick(PointerEventData&) override { Click(); }
    void OnPointerDown(PointerEventData&) override { pressed_ = interactable; }
    void OnPointerUp(PointerEventData&) override { pressed_ = false; }
    void OnDisable() override { pressed_ = false; }

    bool pressed() const { return pressed_; }
    /// The colour multiplied into the button's own graphic as it is drawn.
    Color tint() const {
        if (!interactable) return disabledColor;
        return pressed_ ? pressedColor : Color::white();
    }

    static void Describe(TypeBuilder<Button>& type);

private:
    bool pressed_ = false;
};

}  // namespace engine
