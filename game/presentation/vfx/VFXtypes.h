#pragma once
#include <cstdint>
#include <string_view>

namespace Orbel::Visual {

/// The kinds of one-shot effects the VFXController plays.
class VFXtypes {
public:
    enum class VFXTypes : int32_t { hair = 0, spray = 1, plusOne = 2, coinShower = 3, flyingCoins = 4 };

    /// The kind's name as written above ("coinShower"); "unknown" for a value outside the list.
    static std::string_view Name(VFXTypes type);
};

}  // namespace Orbel::Visual
