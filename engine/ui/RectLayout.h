#pragma once
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Component;

/// Where interface rectangles lie on the screen. A canvas covers the whole screen; its units are scaled to
/// pixels by the screen width over the canvas's reference width (the height follows the screen's shape).
/// A rectangle is placed in its parent's rectangle by its anchors, pivot, anchoredPosition and sizeDelta;
/// objects without a RectTransform in the chain pass their parent's rectangle on. Transform rotation
/// and scale of interface objects are not applied.
class RectLayout {
public:
    /// Screen pixels per canvas unit.
    static float ScaleFactor(const Canvas& canvas);
    /// The outermost canvas above (or on) the component's object, or none.
    static Canvas* RootCanvas(const Component& component);
    /// The canvases on the rectangle's object and above it, nearest first: the last is its root canvas.
    /// Climbed for once, and again only after the hierarchy, the canvases or the rectangles have changed.
    static const std::vector<const Canvas*>& CanvasesAbove(const RectTransform& rect);
    /// Pixels per canvas unit for the rectangle's root canvas (1 without a canvas).
    static float ScaleFactorOf(const RectTransform& rect);
    static Rect ScreenRect(const RectTransform& rect);
    /// Where the rectangle lies inside its parent's rectangle (canvas units).
    static Rect Place(const RectTransform& rect, const Rect& parent);
    /// Screen position of the rectangle's pivot.
    static Vector2 ScreenPivot(const RectTransform& rect);
    /// The anchoredPosition that puts the rectangle's pivot on the screen point.
    static Vector2 ScreenPointToAnchoredPosition(const RectTransform& rect, Vector2 screenPoint);
    static void SetScreenPivot(RectTransform& rect, Vector2 screenPoint);

private:
    /// The rectangle's record of what lies above it, climbed for again only when it may have changed.
    static const RectTransform::Chain& ChainOf(const RectTransform& rect);
    /// Pixels per canvas unit for the root canvas of a rectangle with that record (1 without a canvas).
    static float RootScaleFactor(const RectTransform::Chain& chain);
    /// The whole screen in the units of a canvas with that scale factor.
    static Rect CanvasArea(float scaleFactor);
    /// The rectangle (whose record is `chain`) in canvas units; `area` is the canvas area of its root canvas.
    static Rect CanvasRect(const RectTransform& rect, const RectTransform::Chain& chain, const Rect& area);
    /// The parent rectangle (or the canvas area) of the rectangle whose record is `chain`.
    static Rect ParentCanvasRect(const RectTransform::Chain& chain, const Rect& area);
    static Vector2 AnchorReference(const RectTransform& rect, const Rect& parent);
};

}  // namespace engine
