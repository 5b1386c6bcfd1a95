#pragma once

namespace engine {

struct PointerEventData;

/// Told when a pointer leaves the object and its children.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
