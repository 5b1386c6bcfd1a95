#pragma once

namespace engine {

struct PointerEventData;

/// Told when a pointer that pressed the object has moved the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
