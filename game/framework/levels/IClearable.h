#pragma once

namespace Orbel::Core::Levels {

/// An object that removes what it left in the level on every level set-up.
class IClearable {
public:
    virtual ~IClearable() = default;
    virtual void Clear() = 0;
};

}  // namespace Orbel::Core::Levels
