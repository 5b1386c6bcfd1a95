#pragma once

namespace engine {

struct PointerEventData;

/// Told when a pointer goes down on the object (or below it, if nothing nearer handles it).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
