/*
 * Checks how screen rectangles follow from canvas scale, anchors, pivot and size, and that the
 * answers stay current when objects above a rectangle change. The tests build their hierarchies in
 * code: first the engine, then the screen size, then objects that are parented to one another and
 * queried through RectLayout. The last two query before and after each change on purpose, so that
 * a result remembered from an earlier query would be caught.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::RectLayout;
using engine::RectTransform;
using engine::Vector2;

// The canvas scale follows the screen width, so a rectangle keeps its share of the width on any screen.
TEST(RectLayout, CanvasScalesWithTheScreenWidthAndPlacesRectanglesByAnchorsAndPivot) {
    engine::Engine eng(testsupport::TestOptions());
    engine::Screen::SetSize(720, 1600);
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1080, 1920};
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<RectTransform>();
    panel->transform()->SetParent(canvas->transform());
    // Anchor and pivot are both the corner of largest x and y, so anchoredPosition is the gap
    // between those corners. At a scale of 2/3 it is 20 and 40 pixels, which puts the panel's far
    // corner at (700, 1560) and makes it 200 by 100 pixels.
    panel->anchorMin = {1, 1};
    panel->anchorMax = {1, 1};
    panel->pivot = {1, 1};
    panel->anchoredPosition = {-30, -60};
    panel->sizeDelta = {300, 150};
    auto* child = engine::GameObject::Create("Child")->AddComponent<RectTransform>();
    child->transform()->SetParent(panel->transform());
    // The anchors span the panel's full width and the lower half of its height. A zero sizeDelta
    // adds nothing to that span, so the child is 200 by 50 pixels.
    child->anchorMin = {0, 0};
    child->anchorMax = {1, 0.5f};
    child->sizeDelta = {0, 0};

    // Only the width counts: the heights would give 1600 / 1920, about 0.83, instead of 0.67.
    const float scale = 720.0f / 1080;
    EXPECT_FLOAT_EQ(RectLayout::ScaleFactor(*canvas), scale);
    const engine::Rect rect = RectLayout::ScreenRect(*panel);
    EXPECT_FLOAT_EQ(rect.max().x, 720 - 30 * scale);
    EXPECT_FLOAT_EQ(rect.max().y, 1600 - 60 * scale);
    EXPECT_FLOAT_EQ(rect.size.x, 300 * scale);
    const engine::Rect lower = RectLayout::ScreenRect(*child);
    EXPECT_FLOAT_EQ(lower.min.y, rect.min.y);
    EXPECT_FLOAT_EQ(lower.size.y, rect.size.y / 2);
    EXPECT_FLOAT_EQ(lower.size.x, rect.size.x);

    // A round trip through screen pixels, with a target outside the parent panel. The tolerance
    // allows for float rounding on the way through the scale and back.
    RectLayout::SetScreenPivot(*child, {400, 1000});
    const Vector2 pivot = RectLayout::ScreenPivot(*child);
    EXPECT_NEAR(pivot.x, 400, 1e-3);
    EXPECT_NEAR(pivot.y, 1000, 1e-3);
}

// What a rectangle keeps of the canvases above it must follow every change that can alter them: a
// re-parenting anywhere above, a canvas added to an object already above, a canvas deleted.
TEST(RectLayout, TheRootCanvasFollowsReparentingAndCanvasesAddedOrDeletedAbove) {
    engine::Engine eng(testsupport::TestOptions());
    engine::Screen::SetSize(720, 1600);
    // Each reference width gives a scale of its own on the 720 pixel screen (1080 gives 2/3, 360
    // gives 2), so the result tells which canvas was used.
    const auto makeCanvas = [](const char* name, float referenceWidth) {
        auto* canvas = engine::GameObject::Create(name)->AddComponent<engine::Canvas>();
        canvas->referenceResolution = {referenceWidth, 1920};
        return canvas;
    };
    engine::Canvas* inner = makeCanvas("Inner", 1080);
    // A plain object with neither canvas nor rectangle, so the search for canvases has to pass
    // through it.
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->transform()->SetParent(inner->transform());
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<RectTransform>();
    panel->transform()->SetParent(holder->transform());
    EXPECT_FLOAT_EQ(RectLayout::ScaleFactorOf(*panel), 720.0f / 1080);

    engine::Canvas* outer = makeCanvas("Outer", 360);
    // The change happens two levels above the panel, which is not touched itself. The outermost
    // canvas now sets the scale, and the list of canvases runs from the nearest outwards.
    inner->transform()->SetParent(outer->transform());
    EXPECT_FLOAT_EQ(RectLayout::ScaleFactorOf(*panel), 720.0f / 360);
    EXPECT_EQ(RectLayout::CanvasesAbove(*panel), (std::vector<const engine::Canvas*>{inner, outer}));

    // Removes the canvas component, not its object, so Inner stays parented to an object that no
    // longer counts. The step is what carries the destruction out.
    engine::Destroy(outer);
    eng.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(RectLayout::ScaleFactorOf(*panel), 720.0f / 1080);

    auto* top = engine::GameObject::Create("Top");
    inner->transform()->SetParent(top->transform());
    EXPECT_FLOAT_EQ(RectLayout::ScaleFactorOf(*panel), 720.0f / 1080);
    // No parent changes here: the new component alone must turn the scale from 2/3 to 1/2.
    top->AddComponent<engine::Canvas>()->referenceResolution = {1440, 1920};
    EXPECT_FLOAT_EQ(RectLayout::ScaleFactorOf(*panel), 720.0f / 1440);

    panel->transform()->SetParent(nullptr);
    EXPECT_TRUE(RectLayout::CanvasesAbove(*panel).empty());
    EXPECT_FLOAT_EQ(RectLayout::ScaleFactorOf(*panel), 1.0f);
}

// The same for the rectangles a rectangle is placed in: one added to an object above, or deleted, moves it.
TEST(RectLayout, ARectangleAddedAboveOrDeletedMovesTheRectanglesPlacedInIt) {
    engine::Engine eng(testsupport::TestOptions());
    // The canvas keeps its default reference resolution; the offsets expected below equal the
    // canvas units, which means a scale of 1 at this size.
    engine::Screen::SetSize(1080, 1920);
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->transform()->SetParent(canvas->transform());
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<RectTransform>();
    panel->transform()->SetParent(holder->transform());
    panel->anchorMin = panel->anchorMax = panel->pivot = {0, 0};
    panel->sizeDelta = {10, 10};
    EXPECT_EQ(RectLayout::ScreenRect(*panel).min, Vector2(0, 0));

    // Until now the panel was placed in the canvas, as Holder had no rectangle. With anchors and
    // pivot at zero, the frame's lower corner lies at its anchoredPosition whatever its size, and
    // the panel's corner moves with it.
    auto* frame = holder->AddComponent<RectTransform>();
    frame->anchorMin = frame->anchorMax = frame->pivot = {0, 0};
    frame->anchoredPosition = {200, 300};
    EXPECT_EQ(RectLayout::ScreenRect(*panel).min, Vector2(200, 300));

    engine::Destroy(frame);
    eng.Step(1.0f / 60);
    EXPECT_EQ(RectLayout::ScreenRect(*panel).min, Vector2(0, 0));
}

}  // namespace
