#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class CanvasRenderer;
class RectTransform;
}  // namespace engine

namespace Tindle::Runtime::InterfaceSystem {

/// The ring of the visual joystick: hidden until a press, placed under it, and the source of the radius
/// the main touch pad measures its output by.
class JoystickBaseController : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasRenderer> renderer;
    engine::Ref<engine::RectTransform> rectTransform;

    float Radius() const { return Radius_; }
    float SqrRadius() const { return SqrRadius_; }
    /// Screen position of the ring's pivot, z 0.
    engine::Vector3 Position() const;
    engine::Vector2 AnchoredPosition() const;
    /// Alpha 0 when `cull`, else 1.
    void Cull(bool cull);
    /// Puts the ring's pivot on a screen position.
    void Move(engine::Vector2 position);

    void Awake() override;
    /// Measures the ring and gives its radius to the hub's main touch pad; throws when the scene has none.
    void Start() override;

    static void Describe(engine::TypeBuilder<JoystickBaseController>& type);

private:
    float Radius_ = 0;
    float SqrRadius_ = 0;
};

}  // namespace Tindle::Runtime::InterfaceSystem
