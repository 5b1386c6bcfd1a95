#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/EaseCurve.h"

using engine::Ease;
using engine::EaseCurve;

TEST(EaseCurve, CurvesPassThroughKnownPoints) {
    struct Case {
        Ease ease;
        float position;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::Unset, 0.5f, 0.75f},  // plays as OutQuad
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},  // dips below the start
        {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots the end
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.1f, 1.25f},  // overshoots by a quarter at the first swing
        {Ease::Flash, 1 / 3.0f, 1},       // first blink reaches the end value
        {Ease::Flash, 2 / 3.0f, 0},       // and falls back to the start
        {Ease::OutFlash, 2 / 3.0f, 2 / 9.0f},
        {Ease::InFlash, 1 / 3.0f, 7 / 9.0f},
        {static_cast<Ease>(99), 0.5f, 0.75f},  // an unknown number plays as OutQuad
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseCurve::Evaluate(c.ease, c.position), c.expected, 1e-4f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.position;
}

TEST(EaseCurve, EveryCurveStartsAtZeroEndsAtOneAndOutMirrorsIn) {
    for (int e = 0; e <= static_cast<int>(Ease::InOutFlash); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_EQ(EaseCurve::Evaluate(ease, 0), 0) << e;
        EXPECT_EQ(EaseCurve::Evaluate(ease, 1), 1) << e;
        EXPECT_EQ(EaseCurve::Evaluate(ease, -0.5f), 0) << e;
        EXPECT_EQ(EaseCurve::Evaluate(ease, 1.5f), 1) << e;
    }
    // Families in order In, Out, InOut from InSine on: Out is In turned about the middle, and InOut is
    // halfway at the middle. A curve mapped to the wrong number breaks one of these.
    for (int in = static_cast<int>(Ease::InSine); in <= static_cast<int>(Ease::InBounce); in += 3) {
        const auto inEase = static_cast<Ease>(in), outEase = static_cast<Ease>(in + 1), inOutEase = static_cast<Ease>(in + 2);
        for (const float p : {0.2f, 0.4f, 0.7f})
            EXPECT_NEAR(EaseCurve::Evaluate(outEase, p), 1 - EaseCurve::Evaluate(inEase, 1 - p), 2e-3f) << in << " at " << p;
        EXPECT_NEAR(EaseCurve::Evaluate(inOutEase, 0.5f), 0.5f, 1e-3f) << in;
        EXPECT_LT(EaseCurve::Evaluate(inEase, 0.3f), EaseCurve::Evaluate(outEase, 0.3f)) << in;
    }
}
