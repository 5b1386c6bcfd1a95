#pragma once
#include "engine/tween/Ease.h"

namespace engine {

/// The shape of each ease: how far along (0 at the start value, 1 at the end value) a tween is at a
/// position of its loop (0 to 1). Every curve is exactly 0 at position 0 and exactly 1 at position 1;
/// elastic and back curves overshoot in between. A number outside the enumeration plays as OutQuad.
class EaseCurve {
public:
    static float Evaluate(Ease ease, float position);

private:
    /// Three blinks between start and end, settling on the end; `envelope` weighs the blinking
    /// against a plain linear move at each position.
    static float Flash(float position, float envelope);
};

}  // namespace engine
