#pragma once
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

/// A handle to a sequence: tweens placed on one clock. The sequence's clock starts when it is made and
/// runs in the frames after; each tween of it begins at its place on that clock plus its own delay,
/// loops as it was told, and drops out of the sequence when it ends. The sequence ends when its last
/// tween has ended; an empty sequence is discarded at its first step.
///
/// A sequence takes tweens only while it has not stepped yet, and only tweens that have not stepped yet
/// and belong to no sequence; anything else is refused (false) and the tween plays on its own.
/// Killing a tween of a sequence (by handle, or by its target) takes it out; the rest play on.
/// Complete() jumps every tween of the sequence to where it ends (see Tween), in the order added.
class Sequence : public TweenHandle {
public:
    Sequence() = default;

    /// Places the tween where the sequence's tweens so far all have ended (their delays and loops
    /// included); refused after a tween that loops for ever.
    bool Append(const Tween& tween) const;
    /// Places the tween where the tween added last was placed (at 0 when it is the first).
    bool Join(const Tween& tween) const;
    /// Places the tween at `seconds` on the sequence's clock; refused for a negative time.
    bool Insert(float seconds, const Tween& tween) const;

private:
    friend class TweenSystem;
    using TweenHandle::TweenHandle;
};

}  // namespace engine
