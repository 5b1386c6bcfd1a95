#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"

namespace engine {

/// An on/off control: a click while interactable flips it and raises `onValueChanged` with the new state.
/// Its `graphic` (the check mark) is enabled only while it is on.
class Toggle : public Behaviour, public IPointerClickHandler {
public:
    bool interactable = true;
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Sets the state; raises `onValueChanged` when it changes.
    void SetIsOn(bool on);
    /// Sets the state quietly (loading, restoring saved settings).
    void SetIsOnWithoutNotify(bool on);

    void Start() override { ShowGraphic(); }
    void OnPointerClick(PointerEventData&) override;

    static void Describe(TypeBuilder<Toggle>& type);

private:
    void ShowGraphic();

    bool isOn_ = true;
};

}  // namespace engine
