#pragma once

namespace engine {

struct PointerEventData;

/// Told at every move of the pointer dragging the object.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
