#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

class Component;
class Graphic;
class RectTransform;
class Transform;

/// Game code's way into the running engine's tween layer. Each function makes a tween of `seconds`
/// per loop that moves one property of its target from the value it has when the tween begins (after
/// its delay) to the end value given here. Values are not snapped. Make tweens while an engine runs.
///
///     Tweens::LocalScale(*transform(), {1.2f, 1.2f, 1}, 0.3f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo);
///     Tweens::Move(rig, target.position(), 1.0f).SetEase(Ease::InOutSine);
///     Tweens::Rotate(rig, target.eulerAngles(), 1.0f, RotateMode::Shortest);
class Tweens {
public:
    /// Sets how the tween layer of the running engine behaves (defaults without a call).
    static void Init(const TweenSettings& settings);

    static Tween LocalMove(Transform& target, const Vector3& to, float seconds);
    /// The world position.
    static Tween Move(Transform& target, const Vector3& to, float seconds);
    static Tween LocalScale(Transform& target, const Vector3& to, float seconds);
    /// The local rotation, to Euler angles in degrees.
    static Tween LocalRotate(Transform& target, const Vector3& eulerTo, float seconds, RotateMode mode = RotateMode::Shortest);
    /// The world rotation, to Euler angles in degrees.
    static Tween Rotate(Transform& target, const Vector3& eulerTo, float seconds, RotateMode mode = RotateMode::Shortest);
    /// The anchored position of an interface rectangle.
    static Tween AnchorPos(RectTransform& target, const Vector2& to, float seconds);
    /// The colour of an interface graphic (an Image, a Text).
    static Tween GraphicColor(Graphic& target, const Color& to, float seconds);

    /// A new empty sequence (see Sequence).
    static Sequence NewSequence();
    /// Kills every tween whose target is this component, without completing them (also tweens that
    /// belong to a sequence; the sequence plays on without them). Returns how many were killed.
    static int Kill(const Component& target);
};

}  // namespace engine
