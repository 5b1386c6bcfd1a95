#pragma once
#include "engine/assets/ActionEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"

namespace engine {

/// A control that raises `onClick` when clicked while interactable (listeners bound in files run first).
/// The event system clicks it when a pointer is released on it without dragging.
class Button : public Behaviour, public IPointerClickHandler {
public:
    bool interactable = true;
    ActionEvent onClick;

    /// What a click does; the event system calls it, tests may too.
    void Click() {
        if (interactable && isActiveAndEnabled()) onClick.Invoke();
    }
    void OnPointerClick(PointerEventData&) override { Click(); }
};

}  // namespace engine
