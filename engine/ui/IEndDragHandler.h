#pragma once

namespace engine {

struct PointerEventData;

/// Told when the pointer dragging the object goes up.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
