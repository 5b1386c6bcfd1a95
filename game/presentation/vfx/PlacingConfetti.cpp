/*
 * Places two emitters from the current screen size whenever the object is enabled, first on the
 * screen's edges and then shifted in world space.
 */
#include "game/presentation/vfx/PlacingConfetti.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Screen.h"

namespace Orbel::Visual {

void PlacingConfetti::OnEnable() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    const float depth = camera->nearClipPlane;
    // Integer division sets the heights: on a screen 1050 high the left emitter is at 840 and the
    // right one at 900.
    left->SetPosition(camera->ScreenToWorldPoint({0.0f, static_cast<float>(h - h / 5), depth}));
    right->SetPosition(camera->ScreenToWorldPoint({static_cast<float>(w), static_cast<float>(h - h / 7), depth}));
    // These shifts read the positions set above, so they must follow them; they run along the
    // world's x and z axes, not the camera's.
    left->SetPosition(left->position() - engine::Vector3(offset, 0, 0));
    right->SetPosition(right->position() + engine::Vector3(offset, 0, 0));
    right->SetPosition(right->position() + engine::Vector3(0, 0, 5));
    left->SetPosition(left->position() + engine::Vector3(0, 0, 5));
}

void PlacingConfetti::Describe(engine::TypeBuilder<PlacingConfetti>& type) {
    type.Base<engine::Behaviour>()
        .Field("camera", &PlacingConfetti::camera)
        .Field("left", &PlacingConfetti::left)
        .Field("right", &PlacingConfetti::right)
        .Field("offset", &PlacingConfetti::offset);
}

}  // namespace Orbel::Visual
