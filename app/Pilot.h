#pragma once

/// Plays through synthetic touches, as a finger would.
class Pilot {
public:
    virtual ~Pilot() = default;
    /// Feeds this frame's touches; call before each engine step.
    virtual void Drive() = 0;
};
