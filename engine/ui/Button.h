#pragma once
#include "engine/assets/ActionEvent.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A control that raises `onClick` when clicked while interactable (listeners bound in files run first).
class Button : public Behaviour {
public:
    bool interactable = true;
    ActionEvent onClick;

    /// What a click does; the event system calls it, tests may too.
    void Click() {
        if (interactable && isActiveAndEnabled()) onClick.Invoke();
    }
};

}  // namespace engine
