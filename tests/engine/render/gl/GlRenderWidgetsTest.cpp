/*
 * Checks how interface widgets are drawn and pressed, by reading pixels of captured frames. The
 * fixture builds a canvas, a panel and a white image at the screen's centre over black, so that
 * the centre pixel's grey level tells directly how much of the image was drawn. Tests fade,
 * disable, press or replace parts of this tree and capture again. Pointer events are queued on the
 * engine's input and take effect in the step that follows.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/input/NonDrawingGraphic.h"
#include "tests/support/TestEngine.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
constexpr int kTargetWidth = 160, kTargetHeight = 120;

// An overlay canvas with no camera (the frame clears to black) whose `panel` holds a white `image`
// covering the screen's centre; skips the test where no display can be opened.
class GlRenderWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = engine::Window::Create(kTargetWidth, kTargetHeight, "widget render test");
        if (!window_) GTEST_SKIP() << "no display for an OpenGL 3.3 window";
        engine_ = std::make_unique<engine::Engine>(testsupport::TestOptions(testsupport::GameAssetsRoot()));
        engine_->AddSystem(std::make_unique<engine::GlRenderer>(
            *window_, testsupport::GameAssetsRoot() + "/fonts/DejaVuSans.ttf"));
        canvas = GameObject::Create("canvas")->AddComponent<engine::Canvas>();
        // The panel gets no graphic, so the light in the frame comes from the image alone.
        panel = Child(canvas->gameObject());
        image = Child(panel)->AddComponent<engine::Image>();
        // Runs the engine once at time zero, so that the new tree has been through a step before a
        // test changes it.
        engine_->Step(0);
    }
    void TearDown() override {
        // The renderer belongs to the engine and was built on the window, so the engine is
        // released first.
        engine_.reset();
        window_.reset();
    }

    static GameObject* Child(GameObject* parent) {
        GameObject* o = GameObject::Create("element");
        o->transform()->SetParent(parent->transform());
        // 540 canvas units are 80 of the 160 pixels. The anchors keep their defaults, which leave
        // the element in the middle of its parent.
        o->AddComponent<engine::RectTransform>()->sizeDelta = {540, 540};
        return o;
    }
    // Grey level of the centre pixel, 0..255.
    int CentreGrey() {
        auto* renderer = engine_->GetSystem<engine::GlRenderer>();
        // Red alone is enough, as the tests draw white, black or greys here.
        return renderer->Capture().At(kTargetWidth / 2, kTargetHeight / 2).r;
    }
    // Takes the queue's method as an argument, so one helper sends both the press and the release.
    // The point is the centre, which is the same whether y counts up or down.
    void Pointer(void (engine::InputQueue::*event)(int, Vector2)) {
        (engine_->Input().*event)(-1, Vector2(kTargetWidth, kTargetHeight) * 0.5f);
        engine_->Step(0);
    }

    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Engine> engine_;
    // Plain pointers to objects that live in the engine's scene; they are not valid once TearDown
    // has released the engine.
    engine::Canvas* canvas = nullptr;
    GameObject* panel = nullptr;
    engine::Image* image = nullptr;
};

// Offset of the lit pixels' centre from the frame's centre, screenshot y down.
Vector2 InkOffset(const engine::Screenshot& shot) {
    Vector2 sum(0);
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.At(x, y).r > 128) {
                sum += Vector2(x, y);
                ++count;
            }
    // A frame without lit pixels gives (0, 0), the same as ink that is exactly centred.
    return count ? sum / static_cast<float>(count) - Vector2(shot.width(), shot.height()) * 0.5f : Vector2(0);
}

// Rounds the expected share to a grey level: 0.25 * 255 + 0.5 = 64.25 becomes 64, and 58 to 70 are
// accepted.
bool Near(int grey, float expected) { return std::abs(grey - static_cast<int>(expected * 255 + 0.5f)) <= 6; }
}  // namespace

TEST_F(GlRenderWidgets, CanvasRendererAlphasOfTheGraphicAndItsParentsFadeIt) {
    struct Case {
        float own, parent, drawn;
    };
    // The alphas multiply down the tree, and over black the product is the grey level itself: 0.5
    // * 0.5 = 0.25.
    const Case cases[] = {{1, 1, 1}, {0.5f, 1, 0.5f}, {1, 0.5f, 0.5f}, {0.5f, 0.5f, 0.25f}};
    auto* own = image->gameObject()->AddComponent<engine::CanvasRenderer>();
    auto* parent = panel->AddComponent<engine::CanvasRenderer>();
    for (const Case& c : cases) {
        own->SetAlpha(c.own);
        parent->SetAlpha(c.parent);
        const int grey = CentreGrey();
        EXPECT_TRUE(Near(grey, c.drawn)) << "alphas " << c.own << " and " << c.parent << " drew " << grey;
    }
}

TEST_F(GlRenderWidgets, DisabledOrInactiveCanvasesAreNotDrawn) {
    EXPECT_TRUE(Near(CentreGrey(), 1));
    canvas->SetEnabled(false);
    EXPECT_TRUE(Near(CentreGrey(), 0));
    // Switched on again before the object is made inactive, so that each way of hiding the canvas
    // is tested alone.
    canvas->SetEnabled(true);
    canvas->gameObject()->SetActive(false);
    EXPECT_TRUE(Near(CentreGrey(), 0));
    canvas->gameObject()->SetActive(true);
    // The image lies below the panel, so this second canvas comes between it and the outer one,
    // which is still on.
    auto* nested = panel->AddComponent<engine::Canvas>();
    nested->SetEnabled(false);
    EXPECT_TRUE(Near(CentreGrey(), 0)) << "a switched-off nested canvas still showed its image";
}

TEST_F(GlRenderWidgets, PressedButtonDrawsItsGraphicTinted) {
    // The button is given no graphic here; it tints the image on its own object. White times the
    // pressed colour is that colour, so its red value is the grey expected.
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    Pointer(&engine::InputQueue::PointerDown);
    EXPECT_TRUE(Near(CentreGrey(), button->pressedColor.r));
    Pointer(&engine::InputQueue::PointerUp);
    EXPECT_TRUE(Near(CentreGrey(), 1));
}

TEST_F(GlRenderWidgets, NonDrawingGraphicTakesTheClickButDrawsNothing) {
    // Black on a black frame, so that anything the hit area draws would stand out.
    image->color = Color::black();
    GameObject* hitArea = Child(image->gameObject());
    hitArea->AddComponent<Tindle::Runtime::InterfaceSystem::NonDrawingGraphic>();
    int clicks = 0;
    hitArea->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    // A click takes a press and a release, here both over the hit area, which lies over the image
    // at the same size.
    Pointer(&engine::InputQueue::PointerDown);
    Pointer(&engine::InputQueue::PointerUp);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Near(CentreGrey(), 0)) << "the invisible graphic was drawn";
}

TEST_F(GlRenderWidgets, TextSitsWhereItsAlignmentPutsIt) {
    using Anchor = engine::Text::Anchor;
    struct Case {
        Anchor alignment;
        Vector2 side;  // sign of the ink's offset from the centre, screenshot y down; 0 for centred
    };
    const Case cases[] = {{Anchor::UpperLeft, {-1, -1}}, {Anchor::UpperCenter, {0, -1}}, {Anchor::MiddleLeft, {-1, 0}},
                          {Anchor::MiddleCenter, {0, 0}}, {Anchor::LowerCenter, {0, 1}}};
    // The white image would outweigh the glyphs in the average, so the text is left as the one
    // thing lit.
    image->SetEnabled(false);
    auto* rect = panel->GetComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the panel over the whole canvas,
    // which gives the text room to move to the edges.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* text = panel->AddComponent<engine::Text>();
    text->text = "Ab";
    text->fontSize = 200;
    auto* renderer = engine_->GetSystem<engine::GlRenderer>();
    for (const Case& c : cases) {
        text->alignment = c.alignment;
        const Vector2 offset = InkOffset(renderer->Capture());
        SCOPED_TRACE(testing::Message() << "alignment " << static_cast<int>(c.alignment));
        for (int axis = 0; axis < 2; ++axis) {
            // Glyph shapes are not symmetrical, so a centred axis may be off by 6 pixels, while an
            // aligned one must move by more than 25.
            if (c.side[axis] == 0)
                EXPECT_NEAR(offset[axis], 0, 6) << "axis " << axis;
            else
                EXPECT_GT(offset[axis] * c.side[axis], 25) << "axis " << axis;
        }
    }
}
