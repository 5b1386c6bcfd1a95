#pragma once

namespace engine {

struct PointerEventData;

/// Told when the pointer that pressed the object goes up, wherever it is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
