#pragma once
#include <cstdint>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

/// A handle to one tween (made by the Tweens functions). A tween waits for its delay, takes its start
/// value from the target at that moment, plays its loops and ends; it is then recycled.
/// The settings are meant to be made right after creation (they re-time the tween from its beginning)
/// and return the handle for chaining; on an inert handle they do nothing.
///
/// Complete() jumps the target to where the last loop ends (for yoyo loops of an even count, the start
/// value); a tween that loops for ever jumps to its end value instead, then ends.
class Tween : public TweenHandle {
public:
    Tween() = default;

    /// Default: Ease::Unset, which plays as OutQuad.
    const Tween& SetEase(Ease ease) const;
    /// Seconds to wait before the tween begins; default 0.
    const Tween& SetDelay(float seconds) const;
    /// Loops: 0 counts as 1, -1 and any lower value loop for ever. Default: 1, Restart.
    const Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart) const;

private:
    friend class TweenSystem;
    using TweenHandle::TweenHandle;
};

}  // namespace engine
