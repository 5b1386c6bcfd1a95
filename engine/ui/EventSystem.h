#pragma once
#include <map>
#include <vector>

#include "engine/input/PointerInput.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;

/// Turns queued pointer events into interface events, one per engine. A pointer hits the topmost
/// raycast-target graphic under it on the screen-space canvases (higher sortingOrder first, then later in
/// hierarchy order); graphics under a switched-off canvas, nested or not, are not hit. A press goes to the nearest down handler up from the hit (else the nearest click
/// handler); a release goes to the pressed handler and clicks it when the pointer is still over it and
/// has not moved `pixelDragThreshold` pixels or more from the press. Moving that far is a drag: begin drag,
/// drag steps and end drag go to the drag handler found at the press, drop to the handler under the release.
/// Enter and exit follow the hovered object and its ancestors. A finger is forgotten when it goes up;
/// the mouse (pointer -1) keeps hovering.
class EventSystem {
public:
    int pixelDragThreshold = 10;

    /// The running engine's event system.
    static EventSystem& current();

    void Process(const std::vector<PointerInput>& inputs);
    /// The topmost raycast-target graphic's object at a screen point, or none.
    GameObject* Raycast(Vector2 screenPosition) const;
    /// The live state of a pointer, or none when the system does not track it.
    const PointerEventData* Pointer(int id) const;

private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
    };

    PointerState& StateOf(int id, Vector2 position);
    void Down(PointerState& state, Vector2 position);
    void Move(PointerState& state, Vector2 position);
    void Up(PointerState& state, Vector2 position);
    void Scroll(PointerState& state, Vector2 position, Vector2 scrollDelta);
    void UpdateHover(PointerEventData& data, GameObject* hit);
    void BeginDragWhenFar(PointerState& state);

    std::map<int, PointerState> pointers_;
    std::vector<Ref<GameObject>> enteredBuffer_;  // UpdateHover's, kept between events
    std::vector<Ref<GameObject>> leftBuffer_;
};

}  // namespace engine
