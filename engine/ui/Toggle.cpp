/*
 * Keeps an on/off state and a graphic that follows it. Clicks go through SetIsOn, which ignores an
 * unchanged value; the described "isOn" property uses the quiet setter instead.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    // Raised last, so handlers already find the new state and graphic in place.
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (interactable && isActiveAndEnabled()) SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Behaviour>()
        .Field("interactable", &Toggle::interactable)
        .Property<bool>(
            "isOn", [](const Toggle& t) { return t.isOn(); }, [](Toggle& t, bool on) { t.SetIsOnWithoutNotify(on); })
        .Field("graphic", &Toggle::graphic);
}

}  // namespace engine
