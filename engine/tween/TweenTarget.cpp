#include "engine/tween/TweenTarget.h"

#include <glm/ext/quaternion_exponential.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Vector4 FromQuaternion(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion ToQuaternion(const Vector4& v) { return Quaternion(v.w, v.x, v.y, v.z); }
}  // namespace

TweenTarget::TweenTarget(Component& component, Property property, const Vector4& to, RotateMode mode)
    : component_(&component), life_(component.Life()), property_(property), mode_(mode), to_(to) {}

TweenTarget TweenTarget::LocalPosition(Transform& target, const Vector3& to) {
    return {target, Property::LocalPosition, Vector4(to, 0)};
}

TweenTarget TweenTarget::WorldPosition(Transform& target, const Vector3& to) {
    return {target, Property::WorldPosition, Vector4(to, 0)};
}

TweenTarget TweenTarget::LocalScale(Transform& target, const Vector3& to) {
    return {target, Property::LocalScale, Vector4(to, 0)};
}

TweenTarget TweenTarget::LocalRotation(Transform& target, const Vector3& eulerTo, RotateMode mode) {
    const Vector4 to = mode == RotateMode::Shortest ? FromQuaternion(Quat::Euler(eulerTo)) : Vector4(eulerTo, 0);
    return {target, Property::LocalRotation, to, mode};
}

TweenTarget TweenTarget::WorldRotation(Transform& target, const Vector3& eulerTo, RotateMode mode) {
    const Vector4 to = mode == RotateMode::Shortest ? FromQuaternion(Quat::Euler(eulerTo)) : Vector4(eulerTo, 0);
    return {target, Property::WorldRotation, to, mode};
}

TweenTarget TweenTarget::AnchoredPosition(RectTransform& target, const Vector2& to) {
    return {target, Property::AnchoredPosition, Vector4(to, 0, 0)};
}

TweenTarget TweenTarget::GraphicColor(Graphic& target, const Color& to) {
    return {target, Property::GraphicColor, Vector4(to.r, to.g, to.b, to.a)};
}

bool TweenTarget::alive() const { return life_ && life_->target; }

void TweenTarget::Begin() { from_ = Read(); }

void TweenTarget::Release() {
    component_ = nullptr;
    life_.reset();
}

bool TweenTarget::turnsByQuaternion() const {
    return (property_ == Property::LocalRotation || property_ == Property::WorldRotation) && mode_ == RotateMode::Shortest;
}

void TweenTarget::Apply(const TweenSample& sample) const {
    if (turnsByQuaternion()) return Write(FromQuaternion(RotationAt(sample)));
    Write(from_ + (to_ - from_) * (sample.eased + sample.steps));
}

Quaternion TweenTarget::RotationAt(const TweenSample& sample) const {
    const Quaternion from = ToQuaternion(from_);
    const Quaternion to = ToQuaternion(to_);
    const Quaternion turn = Quat::SlerpUnclamped(from, to, sample.eased);
    if (sample.steps == 0) return turn;
    // Each incremental step turns once more by the whole way from the start to the end orientation.
    return Quat::Normalize(glm::pow(to * Quat::Inverse(from), sample.steps) * turn);
}

Vector4 TweenTarget::Read() const {
    const auto transform = [this]() -> Transform& { return *static_cast<Transform*>(component_); };
    switch (property_) {
        case Property::LocalPosition: return Vector4(transform().localPosition(), 0);
        case Property::WorldPosition: return Vector4(transform().position(), 0);
        case Property::LocalScale: return Vector4(transform().localScale(), 0);
        case Property::LocalRotation:
            return turnsByQuaternion() ? FromQuaternion(transform().localRotation()) : Vector4(transform().localEulerAngles(), 0);
        case Property::WorldRotation:
            return turnsByQuaternion() ? FromQuaternion(transform().rotation()) : Vector4(transform().eulerAngles(), 0);
        case Property::AnchoredPosition:
            return Vector4(static_cast<RectTransform*>(component_)->anchoredPosition, 0, 0);
        case Property::GraphicColor: {
            const Color& c = static_cast<Graphic*>(component_)->color;
            return {c.r, c.g, c.b, c.a};
        }
    }
    return {};
}

void TweenTarget::Write(const Vector4& v) const {
    const auto transform = [this]() -> Transform& { return *static_cast<Transform*>(component_); };
    const auto rotation = [&] { return turnsByQuaternion() ? ToQuaternion(v) : Quat::Euler(Vector3(v)); };
    switch (property_) {
        case Property::LocalPosition: return transform().SetLocalPosition(Vector3(v));
        case Property::WorldPosition: return transform().SetPosition(Vector3(v));
        case Property::LocalScale: return transform().SetLocalScale(Vector3(v));
        case Property::LocalRotation: return transform().SetLocalRotation(rotation());
        case Property::WorldRotation: return transform().SetRotation(rotation());
        case Property::AnchoredPosition: static_cast<RectTransform*>(component_)->anchoredPosition = Vector2(v); return;
        case Property::GraphicColor: static_cast<Graphic*>(component_)->color = Color(v.x, v.y, v.z, v.w); return;
    }
}

}  // namespace engine
