#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenTiming.h"

namespace engine {

class Component;
class Graphic;
class RectTransform;
class Transform;

/// The property one tween drives, on one component, from a start value taken when the tween begins
/// to an end value given at creation. It notices when its component is destroyed.
class TweenTarget {
public:
    enum class Property { LocalPosition, WorldPosition, LocalScale, LocalRotation, WorldRotation, AnchoredPosition, GraphicColor };

    TweenTarget() = default;
    static TweenTarget LocalPosition(Transform& target, const Vector3& to);
    static TweenTarget WorldPosition(Transform& target, const Vector3& to);
    static TweenTarget LocalScale(Transform& target, const Vector3& to);
    /// `eulerTo` in degrees, in the engine's Euler convention.
    static TweenTarget LocalRotation(Transform& target, const Vector3& eulerTo, RotateMode mode);
    static TweenTarget WorldRotation(Transform& target, const Vector3& eulerTo, RotateMode mode);
    static TweenTarget AnchoredPosition(RectTransform& target, const Vector2& to);
    static TweenTarget GraphicColor(Graphic& target, const Color& to);

    const Component* component() const { return component_; }
    Property property() const { return property_; }
    bool alive() const { return life_ && life_->target; }
    /// Takes the start value from the component.
    void Begin();
    /// Writes the value at `sample` into the component.
    void Apply(const TweenSample& sample) const;
    /// Lets go of the component.
    void Release();

private:
    /// What a write sets, the property and its rotate mode taken together (one choice per frame).
    enum class Channel : uint8_t {
        LocalPosition, WorldPosition, LocalScale,
        LocalEuler, WorldEuler,        // Beyond360 rotations: the value is Euler degrees
        LocalTurn, WorldTurn,          // shortest-way rotations: the value is a quaternion
        AnchoredPosition, GraphicColor,
    };

    TweenTarget(Component& component, Property property, const Vector4& to, RotateMode mode = RotateMode::Shortest);
    static Channel ChannelOf(Property property, RotateMode mode);
    Vector4 Read() const;
    void Write(const Vector4& value) const;
    Quaternion RotationAt(const TweenSample& sample) const;
    bool turnsByQuaternion() const { return channel_ == Channel::LocalTurn || channel_ == Channel::WorldTurn; }
    Transform& transform() const;

    Component* component_ = nullptr;
    std::shared_ptr<LifeBlock> life_;
    Property property_ = Property::LocalPosition;
    Channel channel_ = Channel::LocalPosition;
    // Components of the value: xyz of positions and scales, Euler degrees of Beyond360 rotations,
    // xyzw of a quaternion for shortest-way rotations, xy of anchored positions, rgba of colours.
    Vector4 from_{0, 0, 0, 0};
    Vector4 to_{0, 0, 0, 0};
};

}  // namespace engine
