#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace Orbel::InputSystem {

/// Sizes a flat background sprite (and its touch rectangle) to fill its camera's view at the far end of
/// the camera's range.
class BackgroundController : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<engine::BoxCollider2D> collider;
    engine::Ref<engine::Camera> camera;

    void Awake() override;

    static void Describe(engine::TypeBuilder<BackgroundController>& type);
};

}  // namespace Orbel::InputSystem
