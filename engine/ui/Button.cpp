/*
 * Describes the button's public fields by name on top of Behaviour's; pressed_ stays out, being
 * live pointer state.
 */
#include "engine/ui/Button.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Behaviour>()
        .Field("interactable", &Button::interactable)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("onClick", &Button::onClick);
}

}  // namespace engine
