#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Orbel::Visual {

/// Each time its object is enabled, puts the two confetti emitters just beyond the screen's upper left
/// and right edges, in front of the camera.
class PlacingConfetti : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> left;
    engine::Ref<engine::Transform> right;
    float offset = 0;  // world units outward beyond each edge

    void OnEnable() override;

    static void Describe(engine::TypeBuilder<PlacingConfetti>& type);
};

}  // namespace Orbel::Visual
