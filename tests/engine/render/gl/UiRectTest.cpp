/*
 * Resolves RectTransforms against a fixed parent rectangle and checks the corners, then checks
 * that scaling a UiFrame about a point leaves that point where it was.
 */
#include <gtest/gtest.h>

#include "engine/render/gl/UiFrame.h"
#include "engine/render/gl/UiRect.h"
#include "engine/ui/RectTransform.h"

using engine::UiRect;
using engine::Vector2;

TEST(UiRect, RectTransformsResolveInsideTheirParent) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector2 min, max;
    };
    // The parent spans (100, 200)-(1100, 2200).
    const Case cases[] = {
        {"stretched fills", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200}, {1100, 2200}},
        {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 220}, {1090, 2180}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {40, -40}, {320, 150}, {140, 2010}, {460, 2160}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {320, 150}, {740, 2010}, {1060, 2160}},
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {200, 100}, {510, 1150}, {710, 1250}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {0, 50}, {100, 2142}, {1100, 2192}},
    };
    // In the top-left case the anchor falls on (100, 2200), the offset puts the pivot at (140,
    // 2160), and a 320 by 150 box hanging from its top-left pivot spans (140, 2010) to (460,
    // 2160).
    for (const Case& c : cases) {
        engine::RectTransform rect;
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.anchoredPosition;
        rect.sizeDelta = c.sizeDelta;
        const UiRect r = UiRect::Of(rect, {{100, 200}, {1100, 2200}});
        EXPECT_EQ(r.min, c.min) << c.what;
        EXPECT_EQ(r.max, c.max) << c.what;
    }
}

TEST(UiRect, ScalingAFrameKeepsThePivotInPlace) {
    const engine::UiFrame screen{{0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}};
    const engine::UiFrame scaled = screen.ScaledAbout({100, 40}, {2, 0.5f});
    EXPECT_EQ(scaled.Map({100, 40}), screen.Map({100, 40}));
    // (110, 60) lies (10, 20) from the pivot; scaled by (2, 0.5) that is (20, 10), so it lands
    // where the unscaled frame puts (120, 50).
    EXPECT_EQ(scaled.Map({110, 60}), screen.Map({120, 50}));
}
