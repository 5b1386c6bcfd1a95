/*
 * Forwards each request to the engine's current TweenSystem: the property and its end value are
 * wrapped in a TweenTarget, and the system returns the handle that callers go on to configure.
 * Nothing is stored here, as the system is looked up anew at each call.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

void Tweens::Init(const TweenSettings& settings) { TweenSystem::Current().SetSettings(settings); }

Tween Tweens::LocalMove(Transform& target, const Vector3& to, float seconds) {
    return TweenSystem::Current().Add(TweenTarget::LocalPosition(target, to), seconds);
}

Tween Tweens::Move(Transform& target, const Vector3& to, float seconds) {
    return TweenSystem::Current().Add(TweenTarget::WorldPosition(target, to), seconds);
}

Tween Tweens::LocalScale(Transform& target, const Vector3& to, float seconds) {
    return TweenSystem::Current().Add(TweenTarget::LocalScale(target, to), seconds);
}

Tween Tweens::LocalRotate(Transform& target, const Vector3& eulerTo, float seconds, RotateMode mode) {
    // The mode goes into the target beside the end angles, while the system receives only the
    // duration.
    return TweenSystem::Current().Add(TweenTarget::LocalRotation(target, eulerTo, mode), seconds);
}

Tween Tweens::Rotate(Transform& target, const Vector3& eulerTo, float seconds, RotateMode mode) {
    return TweenSystem::Current().Add(TweenTarget::WorldRotation(target, eulerTo, mode), seconds);
}

Tween Tweens::AnchorPos(RectTransform& target, const Vector2& to, float seconds) {
    return TweenSystem::Current().Add(TweenTarget::AnchoredPosition(target, to), seconds);
}

Tween Tweens::GraphicColor(Graphic& target, const Color& to, float seconds) {
    return TweenSystem::Current().Add(TweenTarget::GraphicColor(target, to), seconds);
}

Sequence Tweens::NewSequence() { return TweenSystem::Current().AddSequence(); }

// The match is by component, so passing an object's Transform leaves a colour tween on its Graphic
// running.
int Tweens::Kill(const Component& target) { return TweenSystem::Current().KillTweensOf(target); }

}  // namespace engine
