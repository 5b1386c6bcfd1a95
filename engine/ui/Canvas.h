#pragma once
#include <atomic>
#include <cstdint>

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

    Canvas() { ++generation_; }
    ~Canvas() override { ++generation_; }

    /// Changes whenever a canvas is made or deleted anywhere, enabled or not: what the interface layout
    /// keeps about the canvases above a rectangle holds as long as this and the hierarchy stay the same.
    static uint64_t generation() { return generation_.load(std::memory_order_relaxed); }

    static void Describe(TypeBuilder<Canvas>& type);

protected:
    void Enlist() override { EnlistAs<Canvas>(); }
    void Delist() override { DelistAs<Canvas>(); }

private:
    static inline std::atomic<uint64_t> generation_{0};
};

}  // namespace engine
