/*
 * Reads, blends and writes one property of one component, carrying every kind of value as four
 * floats. The factories pack the end value and the constructor picks a channel from the property
 * and rotate mode; Begin reads the start value through that channel, and Apply blends the two and
 * writes the result back. Shortest-way rotations blend as quaternions, everything else component
 * by component. Begin and Apply go straight to the component, so alive() must be checked before
 * them.
 */
#include "engine/tween/TweenTarget.h"

#include <glm/ext/quaternion_exponential.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Vector4 FromQuaternion(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
// The constructor takes w first while the vector holds it last; both helpers must keep to the same
// order.
Quaternion ToQuaternion(const Vector4& v) { return Quaternion(v.w, v.x, v.y, v.z); }
}  // namespace

// Sharing the life block lets alive() answer after the component is gone without touching
// component_.
TweenTarget::TweenTarget(Component& component, Property property, const Vector4& to, RotateMode mode)
    : component_(&component), life_(component.Life()), property_(property), channel_(ChannelOf(property, mode)), to_(to) {}

TweenTarget::Channel TweenTarget::ChannelOf(Property property, RotateMode mode) {
    const bool shortest = mode == RotateMode::Shortest;
    switch (property) {
        case Property::LocalPosition: return Channel::LocalPosition;
        case Property::WorldPosition: return Channel::WorldPosition;
        case Property::LocalScale: return Channel::LocalScale;
        case Property::LocalRotation: return shortest ? Channel::LocalTurn : Channel::LocalEuler;
        case Property::WorldRotation: return shortest ? Channel::WorldTurn : Channel::WorldEuler;
        case Property::AnchoredPosition: return Channel::AnchoredPosition;
        case Property::GraphicColor: return Channel::GraphicColor;
    }
    return Channel::LocalPosition;
}

// The cast is valid only for channels whose factory took a Transform; the anchored position and
// colour channels cast to their own types instead.
Transform& TweenTarget::transform() const { return *static_cast<Transform*>(component_); }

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
    // The packing must match the channel that the same mode selects. Beyond360 keeps raw degrees
    // because a quaternion would lose whole turns: 720 degrees is the same orientation as 0.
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

void TweenTarget::Begin() { from_ = Read(); }

void TweenTarget::Release() {
    component_ = nullptr;
    life_.reset();
}

// Whole incremental steps add to the eased part: from 10 to 14 with eased 0.5 and steps 2 gives 10
// + 4 * 2.5 = 20.
void TweenTarget::Apply(const TweenSample& sample) const {
    Write(turnsByQuaternion() ? FromQuaternion(RotationAt(sample)) : from_ + (to_ - from_) * (sample.eased + sample.steps));
}

// The quaternion counterpart of the blend in Apply: a 90 degree turn with eased 0.5 and steps 2
// stands at 45 + 180 = 225 degrees.
Quaternion TweenTarget::RotationAt(const TweenSample& sample) const {
    const Quaternion from = ToQuaternion(from_);
    const Quaternion to = ToQuaternion(to_);
    // Unclamped because elastic and back eases leave the range 0 to 1, and the overshoot has to
    // show.
    const Quaternion turn = Quat::SlerpUnclamped(from, to, sample.eased);
    if (sample.steps == 0) return turn;
    // Each incremental step turns once more by the whole way from the start to the end orientation.
    return Quat::Normalize(glm::pow(to * Quat::Inverse(from), sample.steps) * turn);
}

// Must pack each channel just as Write unpacks it and as the factories pack the end value, or the
// blend would mix unlike components.
Vector4 TweenTarget::Read() const {
    switch (channel_) {
        case Channel::LocalPosition: return Vector4(transform().localPosition(), 0);
        case Channel::WorldPosition: return Vector4(transform().position(), 0);
        case Channel::LocalScale: return Vector4(transform().localScale(), 0);
        case Channel::LocalEuler: return Vector4(transform().localEulerAngles(), 0);
        case Channel::WorldEuler: return Vector4(transform().eulerAngles(), 0);
        case Channel::LocalTurn: return FromQuaternion(transform().localRotation());
        case Channel::WorldTurn: return FromQuaternion(transform().rotation());
        case Channel::AnchoredPosition: return Vector4(static_cast<RectTransform*>(component_)->anchoredPosition, 0, 0);
        case Channel::GraphicColor: {
            const Color& c = static_cast<Graphic*>(component_)->color;
            return {c.r, c.g, c.b, c.a};
        }
    }
    return {};
}

void TweenTarget::Write(const Vector4& v) const {
    switch (channel_) {
        case Channel::LocalPosition: return transform().SetLocalPosition(Vector3(v));
        case Channel::WorldPosition: return transform().SetPosition(Vector3(v));
        case Channel::LocalScale: return transform().SetLocalScale(Vector3(v));
        // Angles become a quaternion only after blending, so a move from 0 to 720 passes through
        // 360 halfway and really turns twice.
        case Channel::LocalEuler: return transform().SetLocalRotation(Quat::Euler(Vector3(v)));
        case Channel::WorldEuler: return transform().SetRotation(Quat::Euler(Vector3(v)));
        case Channel::LocalTurn: return transform().SetLocalRotation(ToQuaternion(v));
        case Channel::WorldTurn: return transform().SetRotation(ToQuaternion(v));
        case Channel::AnchoredPosition: static_cast<RectTransform*>(component_)->anchoredPosition = Vector2(v); return;
        case Channel::GraphicColor: static_cast<Graphic*>(component_)->color = Color(v.x, v.y, v.z, v.w); return;
    }
}

}  // namespace engine
