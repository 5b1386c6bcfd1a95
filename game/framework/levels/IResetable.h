#pragma once

namespace Orbel::Core::Levels {

/// An object that puts itself back to its starting state on every level set-up.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void ResetObj() = 0;
};

}  // namespace Orbel::Core::Levels
