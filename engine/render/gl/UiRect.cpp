#include "engine/render/gl/UiRect.h"

#include "engine/ui/RectTransform.h"

namespace engine {

UiRect UiRect::Of(const RectTransform& rect, const UiRect& parent) {
    const Vector2 anchorMin = parent.PointAt(rect.anchorMin);
    const Vector2 anchorMax = parent.PointAt(rect.anchorMax);
    const Vector2 size = anchorMax - anchorMin + rect.sizeDelta;
    const Vector2 pivot = anchorMin + (anchorMax - anchorMin) * rect.pivot + rect.anchoredPosition;
    const Vector2 min = pivot - size * rect.pivot;
    return {min, min + size};
}

}  // namespace engine
