#pragma once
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

    static void Describe(TypeBuilder<RectTransform>& type);

private:
    friend class RectLayout;
    // RectLayout's record of the canvases on this object and above it, nearest first, with the hierarchy
    // version and canvas generation it was taken at.
    mutable std::vector<const Canvas*> canvasesAbove_;
    mutable uint64_t canvasesHierarchy_ = 0;
    mutable uint64_t canvasesGeneration_ = 0;
    mutable bool canvasesTaken_ = false;
};

}  // namespace engine
