#pragma once
#include "game/presentation/pool/UnitType.h"

namespace engine {
class Transform;
}

/// A member of the Pool: a component that can be put away and made ready again.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual UnitType Type() const = 0;
    /// The member's position holder, or none.
    virtual engine::Transform* Transform() const = 0;
    /// Puts the member away.
    virtual void Off() = 0;
    /// Makes it ready for use.
    virtual void Reset() = 0;
};
