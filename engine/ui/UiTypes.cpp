/*
 * Registers the canvas renderer, the joystick, the toggle and the input field, with the fields of
 * the last three spelled out in the call chain. Toggle and InputField also list the same names in
 * their own Describe, so a field added or renamed in one place needs the same change in the other.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/joystick/Joystick.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterInterfaceInputTypes(TypeRegistry& r) {
    r.Component<CanvasRenderer>("CanvasRenderer");
    r.Component<Joystick>("Joystick")
        .Base<Behaviour>()
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone)
        .Field("axisOptions", &Joystick::axisOptions)
        .Field("snapX", &Joystick::snapX)
        .Field("snapY", &Joystick::snapY)
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle);
    // The "isOn" setter is the quiet one: applying a described value updates the graphic but
    // raises no onValueChanged.
    r.Component<Toggle>("Toggle")
        .Base<Behaviour>()
        .Field("interactable", &Toggle::interactable)
        .Property<bool>(
            "isOn", [](const Toggle& t) { return t.isOn(); }, [](Toggle& t, bool on) { t.SetIsOnWithoutNotify(on); })
        .Field("graphic", &Toggle::graphic);
    // The "text" setter cuts to whatever characterLimit holds at that moment; the limit is listed
    // ahead of the text.
    r.Component<InputField>("InputField")
        .Base<Behaviour>()
        .Field("interactable", &InputField::interactable)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("textComponent", &InputField::textComponent)
        .Property<std::string>(
            "text", [](const InputField& f) { return f.text(); },
            [](InputField& f, const std::string& text) { f.SetTextWithoutNotify(text); });
}

}  // namespace engine
