#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Canvas;

/// Layout rectangle of an interface element, relative to its parent's rectangle: anchors (0..1 of the
/// parent), pivot (0..1 of itself), the pivot's offset from the anchor point and the size in canvas units.
/// The object's Transform still holds its rotation and scale.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    RectTransform() { ++generation_; }
    ~RectTransform() override { ++generation_; }

    /// Changes whenever a rectangle is made or deleted anywhere (see Canvas::generation).
    static uint64_t generation() { return generation_.load(std::memory_order_relaxed); }

    static void Describe(TypeBuilder<RectTransform>& type);

private:
    friend class RectLayout;
    /// What RectLayout found above this rectangle, with the hierarchy version and the canvas and
    /// rectangle generations it was found at: it holds while none of them moves.
    struct Chain {
        std::vector<const Canvas*> canvasesAbove;  // on this object and above it, nearest first
        const RectTransform* parentRect = nullptr;  // the nearest rectangle above, short of a canvas object
        bool onCanvas = false;                      // this object carries a canvas
        uint64_t hierarchy = 0;
        uint64_t canvases = 0;
        uint64_t rects = 0;
        bool taken = false;
    };
    mutable Chain chain_;

    static inline std::atomic<uint64_t> generation_{0};
};

}  // namespace engine
