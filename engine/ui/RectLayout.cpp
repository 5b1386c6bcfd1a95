/*
 * Computes interface rectangles in canvas units and turns them into screen pixels. ScreenRect
 * takes the rectangle's cached chain, finds the root canvas's scale and area, then recurses up
 * through the parent rectangles and places each one inside the next. ScreenPointToAnchoredPosition
 * runs the same steps backwards. The cache lives in the RectTransform and is checked against three
 * version counters on each use.
 */
#include "engine/ui/RectLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A 1080-pixel-wide screen with a reference width of 540 gives 2 pixels per unit; a reference
// width of 0 or less gives 1.
float RectLayout::ScaleFactor(const Canvas& canvas) {
    return canvas.referenceResolution.x > 0 ? static_cast<float>(Screen::width()) / canvas.referenceResolution.x : 1.0f;
}

Canvas* RectLayout::RootCanvas(const Component& component) {
    Canvas* root = nullptr;
    // Climbs to the top without stopping at the first hit, so the last canvas found, the
    // outermost, wins.
    for (Transform* t = component.transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>()) root = canvas;
    return root;
}

const RectTransform::Chain& RectLayout::ChainOf(const RectTransform& rect) {
    RectTransform::Chain& c = rect.chain_;
    const uint64_t hierarchy = rect.gameObject()->world().hierarchyVersion();
    const uint64_t canvases = Canvas::generation();
    const uint64_t rects = RectTransform::generation();
    // The raw pointers in the record are used only while all three counters match, since a deleted
    // canvas or rectangle could otherwise still be pointed at.
    if (c.taken && c.hierarchy == hierarchy && c.canvases == canvases && c.rects == rects) return c;
    c.canvasesAbove.clear();
    for (const Transform* t = rect.transform(); t; t = t->parent())
        if (const auto* canvas = t->gameObject()->GetComponent<Canvas>()) c.canvasesAbove.push_back(canvas);
    c.onCanvas = !c.canvasesAbove.empty() && c.canvasesAbove.front()->gameObject() == rect.gameObject();
    c.parentRect = nullptr;
    // The rectangle test comes before the canvas test: a canvas object with its own RectTransform
    // becomes the parent and then yields the whole canvas area through onCanvas, while one without
    // ends the climb with no parent, which also means the canvas area.
    for (const Transform* t = rect.transform()->parent(); t; t = t->parent()) {
        const GameObject* object = t->gameObject();
        if ((c.parentRect = object->GetComponent<RectTransform>())) break;
        if (object->GetComponent<Canvas>()) break;
    }
    c.hierarchy = hierarchy;
    c.canvases = canvases;
    c.rects = rects;
    c.taken = true;
    return c;
}

const std::vector<const Canvas*>& RectLayout::CanvasesAbove(const RectTransform& rect) { return ChainOf(rect).canvasesAbove; }

float RectLayout::ScaleFactorOf(const RectTransform& rect) { return RootScaleFactor(ChainOf(rect)); }

float RectLayout::RootScaleFactor(const RectTransform::Chain& chain) {
    return chain.canvasesAbove.empty() ? 1.0f : ScaleFactor(*chain.canvasesAbove.back());
}

Rect RectLayout::CanvasArea(float scaleFactor) {
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return Rect{{0, 0}, screen / scaleFactor};
}

Rect RectLayout::ParentCanvasRect(const RectTransform::Chain& chain, const Rect& area) {
    return chain.parentRect ? CanvasRect(*chain.parentRect, ChainOf(*chain.parentRect), area) : area;
}

Vector2 RectLayout::AnchorReference(const RectTransform& rect, const Rect& parent) {
    const Vector2 anchorMin = parent.min + parent.size * rect.anchorMin;
    const Vector2 anchorMax = parent.min + parent.size * rect.anchorMax;
    // With anchors apart, the pivot picks the point between them: anchors at 0 and 1 with pivot
    // 0.25 refer to a quarter of the parent's width.
    return anchorMin + (anchorMax - anchorMin) * rect.pivot;
}

// Example in x: a parent from 0 to 1000, anchors 0 and 1, sizeDelta -20, pivot 0.5 and no offset
// give a width of 980 and a left edge at 500 - 490 = 10.
Rect RectLayout::Place(const RectTransform& rect, const Rect& parent) {
    const Vector2 size = parent.size * (rect.anchorMax - rect.anchorMin) + rect.sizeDelta;
    const Vector2 pivot = AnchorReference(rect, parent) + rect.anchoredPosition;
    return Rect{pivot - size * rect.pivot, size};
}

Rect RectLayout::CanvasRect(const RectTransform& rect, const RectTransform::Chain& chain, const Rect& area) {
    // Ends the recursion: a rectangle on a canvas object fills the canvas, whatever its own
    // anchors and size say.
    if (chain.onCanvas) return area;
    return Place(rect, ParentCanvasRect(chain, area));
}

Rect RectLayout::ScreenRect(const RectTransform& rect) {
    // The climb to the rectangles above stops at the nearest canvas, below or at the root canvas, so the
    // whole chain shares the root's scale and canvas area: both are found once.
    const RectTransform::Chain& chain = ChainOf(rect);
    const float scale = RootScaleFactor(chain);
    const Rect r = CanvasRect(rect, chain, CanvasArea(scale));
    return Rect{r.min * scale, r.size * scale};
}

Vector2 RectLayout::ScreenPivot(const RectTransform& rect) {
    const Rect r = ScreenRect(rect);
    return r.min + r.size * rect.pivot;
}

Vector2 RectLayout::ScreenPointToAnchoredPosition(const RectTransform& rect, Vector2 screenPoint) {
    const RectTransform::Chain& chain = ChainOf(rect);
    const float scale = RootScaleFactor(chain);
    // Place adds anchoredPosition to the anchor reference to get the pivot, so subtracting that
    // reference from the point in canvas units gives the offset back.
    return screenPoint / scale - AnchorReference(rect, ParentCanvasRect(chain, CanvasArea(scale)));
}

void RectLayout::SetScreenPivot(RectTransform& rect, Vector2 screenPoint) {
    rect.anchoredPosition = ScreenPointToAnchoredPosition(rect, screenPoint);
}

}  // namespace engine
