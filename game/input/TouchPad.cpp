/*
 * Turns one finger's movement into two virtual axis values. Enabling creates the axes, a press
 * claims the pad and records its centre, drags store the newest event, and Update computes the
 * output from that stored position. The release sets the axes back to zero. Until SetRadius has
 * been called the scale is 0, and so is the output.
 */
#include "game/input/TouchPad.h"

#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/crossinput/CrossPlatformInputManager.h"
#include "engine/math/Vec2.h"
#include "engine/ui/EventSystem.h"

namespace Orbel::InputSystem {

using engine::CrossPlatformInputManager;
using engine::PointerEventData;
using engine::Vector2;
using engine::Vector3;

void TouchPad::OnEnable() { CreateVirtualAxes(); }

// Letting the axes go removes them from the registry.
void TouchPad::OnDisable() {
    m_HorizontalVirtualAxis.reset();
    m_VerticalVirtualAxis.reset();
}

void TouchPad::CreateVirtualAxes() {
    m_UseX = axesToUse != AxisOption::OnlyVertical;
    m_UseY = axesToUse != AxisOption::OnlyHorizontal;
    if (m_UseX) {
        m_HorizontalVirtualAxis = std::make_shared<engine::VirtualAxis>(horizontalAxisName);
        CrossPlatformInputManager::RegisterVirtualAxis(m_HorizontalVirtualAxis);
    }
    if (m_UseY) {
        m_VerticalVirtualAxis = std::make_shared<engine::VirtualAxis>(verticalAxisName);
        CrossPlatformInputManager::RegisterVirtualAxis(m_VerticalVirtualAxis);
    }
}

void TouchPad::UpdateVirtualAxes(const Vector3& value) {
    m_JoytickOutput = value;
    // An axis left out by axesToUse, or released by OnDisable, is null and skipped.
    if (m_HorizontalVirtualAxis) m_HorizontalVirtualAxis->Update(value.x * Xsensitivity);
    if (m_VerticalVirtualAxis) m_VerticalVirtualAxis->Update(value.y * Ysensitivity);
}

void TouchPad::OnPointerDown(PointerEventData& data) {
    if (m_Dragging) return;
    m_Dragging = true;
    eventData = data;
    m_Id = data.pointerId;
    m_Center = Vector3(data.position.x, data.position.y, 0);
    m_PreviousTouchPos = data.position;  // a swipe measures from the press at first
    onDown.Invoke(data);
}

void TouchPad::OnDrag(PointerEventData& data) {
    if (!m_Dragging || data.pointerId != m_Id) return;
    eventData = data;
    onDrag.Invoke(data);
}

void TouchPad::OnPointerUp(PointerEventData& data) {
    if (!m_Dragging || data.pointerId != m_Id) return;
    m_Dragging = false;
    eventData.reset();
    m_Id = -1;
    // The axes return to zero before onUp is raised, so its listeners already find the output at
    // rest.
    UpdateVirtualAxes(Vector3(0, 0, 0));
    onUp.Invoke(data);
}

void TouchPad::Update() {
    if (!m_Dragging) return;
    const Vector2 position = eventData->position;
    if (controlStyle == ControlStyle::Swipe) {
        // In Swipe the centre is the position seen by the previous update, so the output follows
        // movement per frame and a resting finger gives zero.
        m_Center = Vector3(m_PreviousTouchPos.x, m_PreviousTouchPos.y, 0);
        m_PreviousTouchPos = position;
    }
    Vector2 delta = position - Vector2(m_Center.x, m_Center.y);
    const auto threshold = static_cast<float>(engine::EventSystem::current().pixelDragThreshold);
    // The dead zone applies to each axis by itself, so a nearly level drag gives a purely
    // horizontal output.
    if (std::abs(delta.x) < threshold) delta.x = 0;
    if (std::abs(delta.y) < threshold) delta.y = 0;
    // Direction times squared distance over squared radius. With radius 100 and a threshold below
    // 30, an offset of (30,40) has length 50, so the output is (0.6,0.8) * 0.25 = (0.15,0.2).
    const Vector2 output = engine::Vec2::Normalized(delta) * engine::Vec2::SqrMagnitude(delta) * oneDivSqrRadius;
    UpdateVirtualAxes(Vector3(output.x, output.y, 0));
}

void TouchPad::Describe(engine::TypeBuilder<TouchPad>& type) {
    type.Base<engine::Behaviour>()
        .Field("axesToUse", &TouchPad::axesToUse)
        .Field("controlStyle", &TouchPad::controlStyle)
        .Field("horizontalAxisName", &TouchPad::horizontalAxisName)
        .Field("verticalAxisName", &TouchPad::verticalAxisName)
        .Field("Xsensitivity", &TouchPad::Xsensitivity)
        .Field("Ysensitivity", &TouchPad::Ysensitivity);
}

}  // namespace Orbel::InputSystem
