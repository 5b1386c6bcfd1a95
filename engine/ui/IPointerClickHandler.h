#pragma once

namespace engine {

struct PointerEventData;

/// Told when a pointer goes up on the object it pressed without dragging.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
