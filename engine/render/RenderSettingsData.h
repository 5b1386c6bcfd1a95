#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"

namespace engine {

/// The scene's global lighting and fog; a scene file sets it in its "renderSettings" block.
struct RenderSettingsData {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};

    static void Describe(TypeBuilder<RenderSettingsData>& type);
};

}  // namespace engine
