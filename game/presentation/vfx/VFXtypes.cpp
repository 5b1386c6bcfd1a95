/*
 * Gives an effect kind its written name; the switch has no default, so a value cast from outside
 * the enumeration ends at "unknown".
 */
#include "game/presentation/vfx/VFXtypes.h"

namespace Orbel::Visual {

std::string_view VFXtypes::Name(VFXTypes type) {
    switch (type) {
        case VFXTypes::hair: return "hair";
        case VFXTypes::spray: return "spray";
        case VFXTypes::plusOne: return "plusOne";
        case VFXTypes::coinShower: return "coinShower";
        case VFXTypes::flyingCoins: return "flyingCoins";
    }
    return "unknown";
}

}  // namespace Orbel::Visual
