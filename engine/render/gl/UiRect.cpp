/*
 * Converts corners to the origin and size that RectLayout::Place takes, and its result back to
 * corners.
 */
#include "engine/render/gl/UiRect.h"

#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiRect UiRect::Of(const RectTransform& rect, const UiRect& parent) {
    const Rect placed = RectLayout::Place(rect, Rect{parent.min, parent.size()});
    return {placed.min, placed.max()};
}

}  // namespace engine
