#pragma once
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;

/// The render pipeline's settings of the camera on the same object. A base camera clears the frame to
/// its background and draws its view; then each overlay camera of its stack that is enabled draws its
/// own view over that image, in stack order, with the depth cleared first (so it is never hidden by
/// what the base drew). An overlay camera draws only through a base camera's stack. A camera without
/// this component is a base camera with an empty stack.
class CameraRenderData : public Component {
public:
    enum class RenderType { Base = 0, Overlay = 1 };

    RenderType renderType = RenderType::Base;
    std::vector<Ref<Camera>> cameraStack;

    static void Describe(TypeBuilder<CameraRenderData>& type);
};

}  // namespace engine
