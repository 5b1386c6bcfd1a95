/*
 * Turns queued pointer inputs into calls on interface handlers. Process sends each input to Down,
 * Move, Up or Scroll, which work on the state kept for that pointer id. The other three go through
 * Move first, so hit, delta and hover are current before their own handlers run. The targets that
 * Down stores in the event data are what later moves and the release act on, until Up clears them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/World.h"
#include "engine/input/InputQueue.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

/// The screen-space root canvas an interface rectangle is drawn on, or none. A canvas switched off hides,
/// and so shields from pointers, everything under it: a rectangle under one has none either.
const Canvas* OverlayOf(const RectTransform& rect) {
    const std::vector<const Canvas*>& canvases = RectLayout::CanvasesAbove(rect);
    if (canvases.empty() || std::any_of(canvases.begin(), canvases.end(), [](const Canvas* c) { return !c->enabled(); }))
        return nullptr;
    // The root is the last canvas in the list, and its render mode alone decides; nested canvases
    // count only through being enabled.
    const Canvas* root = canvases.back();
    return root->renderMode == Canvas::RenderMode::ScreenSpaceOverlay ? root : nullptr;
}

/// Whether graphic `a` on canvas `ca` is drawn over graphic `b` on canvas `cb`: canvases are drawn by
/// sortingOrder, then in hierarchy order, and a canvas's graphics in hierarchy order.
bool DrawnOver(const Canvas& ca, const Graphic& a, const Canvas& cb, const Graphic& b) {
    if (&ca != &cb) {
        // Both are root canvases from OverlayOf, so a nested canvas's sortingOrder plays no part.
        // On equal orders the one later in the hierarchy wins.
        if (ca.sortingOrder != cb.sortingOrder) return ca.sortingOrder > cb.sortingOrder;
        return HierarchyOrder::Before(cb, ca);
    }
    return HierarchyOrder::Before(b, a);
}

bool Targetable(const Graphic& graphic) { return graphic.raycastTarget && graphic.enabled() && !graphic.destroyPending(); }

bool Contains(const std::vector<Ref<GameObject>>& objects, const GameObject* object) {
    return std::any_of(objects.begin(), objects.end(), [object](const Ref<GameObject>& o) { return o.get() == object; });
}

/// The object and its ancestors, into a buffer kept by the caller.
void SelfAndAncestors(GameObject* object, std::vector<Ref<GameObject>>& chain) {
    chain.clear();
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) chain.emplace_back(t->gameObject());
}

/// Whether `chain` holds the object and its ancestors, nearest first, all of them alive.
bool IsSelfAndAncestors(const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
    // Counts the ancestors matched so far. With a chain of button, panel, canvas, a button moved
    // directly under the canvas fails at k = 1, where the panel was expected.
    size_t k = 0;
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent(), ++k)
        if (k == chain.size() || chain[k].get() != t->gameObject()) return false;
    // Catches a chain longer than the present ancestry; for no object, only an empty chain
    // matches.
    return k == chain.size();
}

}  // namespace

EventSystem& EventSystem::current() { return EngineContext::Current().Get<EventSystem>(); }

GameObject* EventSystem::Raycast(Vector2 screenPosition) const {
    // The enlisted graphics, not a walk of the scene: only the few under the point are ordered.
    const Graphic* top = nullptr;
    // Set together with top, so it is valid whenever top is.
    const Canvas* topCanvas = nullptr;
    for (const Graphic* graphic : ComponentRegistry<Graphic>::Of(EngineContext::Current().world()).items()) {
        if (!Targetable(*graphic)) continue;
        const auto* rect = graphic->GetComponent<RectTransform>();
        const Canvas* canvas = rect ? OverlayOf(*rect) : nullptr;
        if (!canvas || !RectLayout::ScreenRect(*rect).Contains(screenPosition)) continue;
        if (!top || DrawnOver(*canvas, *graphic, *topCanvas, *top)) {
            top = graphic;
            topCanvas = canvas;
        }
    }
    return top ? top->gameObject() : nullptr;
}

// The result points into the map, so it must not be kept past the input that makes Process erase
// that pointer.
const PointerEventData* EventSystem::Pointer(int id) const {
    const auto found = pointers_.find(id);
    return found == pointers_.end() ? nullptr : &found->second.data;
}

void EventSystem::Process(const std::vector<PointerInput>& inputs) {
    for (const PointerInput& input : inputs) {
        PointerState& state = StateOf(input.id, input.position);
        switch (input.kind) {
            case PointerInput::Kind::Down: Down(state, input.position); break;
            case PointerInput::Kind::Move: Move(state, input.position); break;
            case PointerInput::Kind::Up: Up(state, input.position); break;
            case PointerInput::Kind::Scroll: Scroll(state, input.position, input.scrollDelta); break;
        }
        // A finger that isn't pressed is dropped after its input. Hover is cleared first, so the
        // objects under it get their exit events while its data still exists.
        if (!state.down && input.id != InputQueue::kMouse) {
            UpdateHover(state.data, nullptr);
            pointers_.erase(input.id);
        }
    }
}

EventSystem::PointerState& EventSystem::StateOf(int id, Vector2 position) {
    auto [it, added] = pointers_.try_emplace(id);
    if (added) {
        it->second.data.pointerId = id;
        // Seeding the position makes the first delta zero instead of a jump from the origin.
        it->second.data.position = position;
    }
    return it->second;
}

void EventSystem::Down(PointerState& state, Vector2 position) {
    // Ends the old press at the new position, so its handler still gets a release. If that point
    // is past the threshold, the old press ends as a drag, not a click.
    if (state.down) Up(state, position);  // a press without the release before it
    PointerEventData& d = state.data;
    // Runs while down is still false, so it refreshes the hit and hover but can't start a drag
    // measured from the previous press position.
    Move(state, position);
    GameObject* hit = d.pointerCurrentRaycast.get();
    state.down = true;
    d.pressPosition = position;
    d.eligibleForClick = true;
    d.dragging = false;
    d.rawPointerPress = hit;
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, d, &IPointerDownHandler::OnPointerDown);
    // Falling back to the click handler lets an object that handles only clicks be pressed, since
    // Up clicks nothing but pointerPress.
    d.pointerPress = press ? press : ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // Searched separately from the press, so a button inside a draggable list can take the press
    // while the list takes the drag.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(d.pointerDrag.get(), d,
                                                            &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(PointerState& state, Vector2 position) {
    PointerEventData& d = state.data;
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = Raycast(position);
    UpdateHover(d, d.pointerCurrentRaycast.get());
    if (!state.down) return;
    BeginDragWhenFar(state);
    // The move that crosses the threshold sends begin drag and then a drag step. A release without
    // further movement has a zero delta and sends no step.
    if (d.dragging && Vec2::SqrMagnitude(d.delta) > 0)
        ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(), d, &IDragHandler::OnDrag);
}

void EventSystem::BeginDragWhenFar(PointerState& state) {
    PointerEventData& d = state.data;
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Squares are compared to avoid a root. At the default threshold of 10, a move of (6, 8) gives
    // 100 and starts a drag, while (6, 7) gives 85 and doesn't.
    if (d.dragging || Vec2::SqrMagnitude(d.position - d.pressPosition) < threshold * threshold) return;
    // Set even when no drag handler was found: a long move still cancels the click, and the
    // release still sends a drop.
    d.dragging = true;
    d.eligibleForClick = false;
    ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.get(), d, &IBeginDragHandler::OnBeginDrag);
}

void EventSystem::Up(PointerState& state, Vector2 position) {
    PointerEventData& d = state.data;
    // Comes first so that a release far from the press becomes a drag before the click test.
    // Without a press, only the hit and hover are updated.
    Move(state, position);
    if (!state.down) return;
    GameObject* hit = d.pointerCurrentRaycast.get();
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
    // Pressing a button's icon and releasing on its label still clicks, as both lead up to the
    // same handler. The lookup follows OnPointerUp, so a handler disabled there gets no click.
    if (d.eligibleForClick && d.pointerPress && d.pointerPress.get() == ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit))
        ExecuteEvents::Execute<IPointerClickHandler>(d.pointerPress.get(), d, &IPointerClickHandler::OnPointerClick);
    if (d.dragging) {
        // Drop goes out before end drag, with pointerDrag still set, so the receiver can tell what
        // was dragged.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, d, &IDropHandler::OnDrop);
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(), d, &IEndDragHandler::OnEndDrag);
    }
    // Cleared only after the handlers have run, because they read these fields from the event
    // data.
    state.down = false;
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
}

void EventSystem::Scroll(PointerState& state, Vector2 position, Vector2 scrollDelta) {
    Move(state, position);
    state.data.scrollDelta = scrollDelta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(state.data.pointerCurrentRaycast.get(), state.data, &IScrollHandler::OnScroll);
    // The delta holds for this one event; left in place, later events of the pointer would carry
    // it.
    state.data.scrollDelta = Vector2{0, 0};
}

void EventSystem::UpdateHover(PointerEventData& d, GameObject* hit) {
    // Still over the same objects (most moves): nothing enters or leaves.
    if (d.pointerEnter.get() == hit && IsSelfAndAncestors(d.hovered, hit)) {
        if (!hit) d.pointerEnter = nullptr;
        return;
    }
    // Buffers kept from event to event: a pointer moving over the same objects allocates nothing.
    std::vector<Ref<GameObject>>& entered = enteredBuffer_;
    // These buffers serve every pointer, so a handler must not start another Process while the
    // loops below run over them.
    std::vector<Ref<GameObject>>& left = leftBuffer_;
    SelfAndAncestors(hit, entered);
    left.assign(d.hovered.begin(), d.hovered.end());
    // The new hover state is stored before the handlers run, so they see where the pointer is now.
    d.hovered.assign(entered.begin(), entered.end());
    d.pointerEnter = hit;
    // Going from button A to its sibling B under one panel, A gets an exit and B an enter, while
    // the panel, in both chains, gets neither. Objects destroyed meanwhile are skipped.
    for (const Ref<GameObject>& object : left)
        if (object && !Contains(entered, object.get()))
            ExecuteEvents::Execute<IPointerExitHandler>(object.get(), d, &IPointerExitHandler::OnPointerExit);
    for (const Ref<GameObject>& object : entered)
        if (!Contains(left, object.get()))
            ExecuteEvents::Execute<IPointerEnterHandler>(object.get(), d, &IPointerEnterHandler::OnPointerEnter);
}

}  // namespace engine
