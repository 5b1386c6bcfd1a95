#pragma once
#include <cstdint>

namespace engine {

/// Ease curves by number, as data files and game code name them. 0 (Unset) plays as OutQuad. Numbers
/// 2 to 31 are the In, Out and InOut forms of each family; 32 to 35 are the flash curves, which blink
/// between the start and the end value before settling on the end.
enum class Ease : int32_t {
    Unset = 0,
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

}  // namespace engine
