#pragma once
#include <cstdint>

namespace Orbel::InputSystem {

/// Kinds of pointer event a trigger entry listens to (8 to 11 are not used).
enum class PointerEventTriggerType : int32_t {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
};

}  // namespace Orbel::InputSystem
