#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {

/// Root of an interface tree: drawn over the screen (scaled from a reference resolution) or placed in
/// the world like any object (the raft labels).
class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Vector2 referenceResolution{1080, 1920};

    static void Describe(TypeBuilder<Canvas>& type);

protected:
    void Enlist() override { EnlistAs<Canvas>(); }
    void Delist() override { DelistAs<Canvas>(); }
};

}  // namespace engine
