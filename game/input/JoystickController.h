#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class CanvasRenderer;
class RectTransform;
}  // namespace engine

namespace Tindle::Runtime::InterfaceSystem {

class JoystickBaseController;

/// The knob of the visual joystick: shows the ring and itself under a press on the main touch pad and
/// follows the finger, never leaving the ring's circle. It steers nothing.
class JoystickController : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasRenderer> renderer;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<JoystickBaseController> joysticBase;
    engine::Vector2 joystickCenter{0, 0};

    void Awake() override;
    void Start() override;
    void DownHandler(engine::PointerEventData& eventData);
    void DragHandler(engine::PointerEventData& eventData);
    void UpHandler(engine::PointerEventData& eventData);

    static void Describe(engine::TypeBuilder<JoystickController>& type);
};

}  // namespace Tindle::Runtime::InterfaceSystem
