#pragma once
#include <cstdint>

namespace engine {

/// A handle to a tween or a sequence of the running engine's tween layer. Handles are small values:
/// copy them freely. A handle goes inert once its tween has ended (finished, completed or killed):
/// its slot may by then hold another tween, but the generation it carries no longer matches, so the
/// calls below do nothing and IsActive() is false. A default handle is inert from the start.
class TweenHandle {
public:
    /// Still playing or waiting for its delay.
    bool IsActive() const;
    /// Jumps to where the tween ends (see Tween::Complete and Sequence::Complete), then kills it.
    void Complete() const;
    /// Stops the tween where it is, without completing it.
    void Kill() const;

    bool operator==(const TweenHandle&) const = default;

protected:
    friend class TweenSystem;
    TweenHandle() = default;
    TweenHandle(uint32_t system, uint32_t slot, uint32_t generation) : system_(system), slot_(slot), generation_(generation) {}

    uint32_t system_ = 0;  // 0: no tween layer
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
