#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/crossinput/VirtualAxis.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"

namespace Orbel::InputSystem {

/// A touch area that follows one finger at a time: it raises down, drag and up for that finger and
/// feeds two virtual axes with the finger's offset from the press, as (distance / radius)^2 along the
/// offset's direction. A second finger is ignored until the first goes up.
class TouchPad : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };
    enum class ControlStyle { Absolute = 0, Relative = 1, Swipe = 2 };

    engine::Event<engine::PointerEventData&> onDown;
    engine::Event<engine::PointerEventData&> onUp;
    engine::Event<engine::PointerEventData&> onDrag;
    AxisOption axesToUse = AxisOption::Both;
    ControlStyle controlStyle = ControlStyle::Absolute;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    float Xsensitivity = 1;
    float Ysensitivity = 1;

    bool m_Dragging = false;
    int32_t m_Id = -1;
    std::optional<engine::PointerEventData> eventData;
    engine::Vector3 m_Center{0, 0, 0};
    engine::Vector2 m_PreviousTouchPos{0, 0};
    engine::Vector3 m_JoytickOutput{0, 0, 0};  // the latest output passed to the axes
    float oneDivSqrRadius = 0;

    void SetRadius(float radius) { oneDivSqrRadius = 1 / (radius * radius); }
    void UpdateCenter(engine::Vector2 position) { m_Center = engine::Vector3(position.x, position.y, 0); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    static void Describe(engine::TypeBuilder<TouchPad>& type);

private:
    void CreateVirtualAxes();
    void UpdateVirtualAxes(const engine::Vector3& value);

    bool m_UseX = false;
    bool m_UseY = false;
    std::shared_ptr<engine::VirtualAxis> m_HorizontalVirtualAxis;
    std::shared_ptr<engine::VirtualAxis> m_VerticalVirtualAxis;
};

}  // namespace Orbel::InputSystem
