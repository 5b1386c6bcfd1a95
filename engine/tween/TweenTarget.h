#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenTiming.h"

namespace engine {

class Component;
class Graphic;
class RectTransform;
class Transform;
struct LifeBlock;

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
    bool alive() const;
    /// Takes the start value from the component.
    void Begin();
    /// Writes the value at `sample` into the component.
    void Apply(const TweenSample& sample) const;
    /// Lets go of the component.
    void Release();

private:
    TweenTarget(Component& component, Property property, const Vector4& to, RotateMode mode = RotateMode::Shortest);
    Vector4 Read() const;
    void Write(const Vector4& value) const;
    Quaternion RotationAt(const TweenSample& sample) const;
    bool turnsByQuaternion() const;

    Component* component_ = nullptr;
    std::shared_ptr<LifeBlock> life_;
    Property property_ = Property::LocalPosition;
    RotateMode mode_ = RotateMode::Shortest;
    // Components of the value: xyz of positions and scales, Euler degrees of Beyond360 rotations,
    // xyzw of a quaternion for shortest-way rotations, xy of anchored positions, rgba of colours.
    Vector4 from_{0, 0, 0, 0};
    Vector4 to_{0, 0, 0, 0};
};

}  // namespace engine
