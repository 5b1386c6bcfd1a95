#pragma once

namespace engine {

struct PointerEventData;

/// Told when the scroll wheel turns over the object.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
