/*
 * Maps progress through a tween to eased progress, where 0 is the start value and 1 the end value.
 * Evaluate settles the ends itself, then picks a library curve or Flash by number. Nothing is
 * stored, so calls do not affect each other.
 */
#include "engine/tween/EaseCurve.h"

#include <tweeny/easing.h>

#include <cmath>
#include <numbers>

namespace engine {

namespace {
template <class Curve>
float Run(const Curve& curve, float position) {
    return curve.run(position, 0.0f, 1.0f);
}
}  // namespace

float EaseCurve::Evaluate(Ease ease, float p) {
    // The library's expo curves miss their ends by 2^-10; every curve is pinned to them here.
    if (p <= 0) return 0;
    // Progress past the end holds the end value. Between the ends, the back and elastic curves may
    // still leave the range 0 to 1.
    if (p >= 1) return 1;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return Run(E::linear, p);
        case Ease::InSine: return Run(E::sinusoidalIn, p);
        case Ease::OutSine: return Run(E::sinusoidalOut, p);
        case Ease::InOutSine: return Run(E::sinusoidalInOut, p);
        case Ease::InQuad: return Run(E::quadraticIn, p);
        case Ease::InOutQuad: return Run(E::quadraticInOut, p);
        case Ease::InCubic: return Run(E::cubicIn, p);
        case Ease::OutCubic: return Run(E::cubicOut, p);
        case Ease::InOutCubic: return Run(E::cubicInOut, p);
        case Ease::InQuart: return Run(E::quarticIn, p);
        case Ease::OutQuart: return Run(E::quarticOut, p);
        case Ease::InOutQuart: return Run(E::quarticInOut, p);
        case Ease::InQuint: return Run(E::quinticIn, p);
        case Ease::OutQuint: return Run(E::quinticOut, p);
        case Ease::InOutQuint: return Run(E::quinticInOut, p);
        case Ease::InExpo: return Run(E::exponentialIn, p);
        case Ease::OutExpo: return Run(E::exponentialOut, p);
        case Ease::InOutExpo: return Run(E::exponentialInOut, p);
        case Ease::InCirc: return Run(E::circularIn, p);
        case Ease::OutCirc: return Run(E::circularOut, p);
        case Ease::InOutCirc: return Run(E::circularInOut, p);
        case Ease::InElastic: return Run(E::elasticIn, p);
        case Ease::OutElastic: return Run(E::elasticOut, p);
        case Ease::InOutElastic: return Run(E::elasticInOut, p);
        case Ease::InBack: return Run(E::backIn, p);
        case Ease::OutBack: return Run(E::backOut, p);
        case Ease::InOutBack: return Run(E::backInOut, p);
        case Ease::InBounce: return Run(E::bounceIn, p);
        case Ease::OutBounce: return Run(E::bounceOut, p);
        case Ease::InOutBounce: return Run(E::bounceInOut, p);
        case Ease::Flash: return Flash(p, 1);
        // The envelope says how strongly the blinking shows at p: here it fades out, for OutFlash
        // it grows, and for InOutFlash it peaks at 1 halfway.
        case Ease::InFlash: return Flash(p, 1 - p);
        case Ease::OutFlash: return Flash(p, p);
        case Ease::InOutFlash: return Flash(p, 4 * p * (1 - p));
        // Numbers outside the enum, which its int32_t can hold, also play as OutQuad.
        case Ease::Unset:
        case Ease::OutQuad:
        default: return Run(E::quadraticOut, p);
    }
}

float EaseCurve::Flash(float p, float envelope) {
    constexpr float kBlinks = 3;  // odd, so the last blink ends on the end value
    const float blink = (1 - std::cos(kBlinks * std::numbers::pi_v<float> * p)) / 2;
    // Blends from the straight line p towards the blink. At p = 1/3 the cosine is -1 and blink is
    // 1, so Flash gives 1, while InFlash, with envelope 2/3, gives 1/3 + 2/3 * 2/3, about 0.78.
    return p + (blink - p) * envelope;
}

}  // namespace engine
