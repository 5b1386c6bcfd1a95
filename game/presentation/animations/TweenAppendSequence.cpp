/*
 * Plays tweens described by data on one object: scale, movement, rotation and colour, with entries
 * for delayed restarts. Awake picks the object's own groups or those of a shared asset and
 * captures the rest pose. After that, enabling starts the play once _appearAnimFinished is set,
 * or, with controlableByScript, the PlayAnim calls do. Both routes stop old tweens and restore the
 * pose before BuildEntry turns entries into tweens joined to _Seq. ClickAnim adds its group on top
 * without a reset.
 */
#include "game/presentation/animations/TweenAppendSequence.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/animations/AnimationSettingsObject.h"

namespace Orbel::Animations {

namespace {
bool IsZero(const engine::Vector3& v) { return v == engine::Vector3(0, 0, 0); }
// All four parts zero marks an unset rotation; the identity has w = 1, so it counts as set.
bool IsZero(const engine::Quaternion& q) { return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0; }
}  // namespace

TweenAppendSequence::TweenAppendSequence() : sequence_(&_animationsSequence), clickAnim_(&_clickAnim) {}

// --- creation and enabling ----------------------------------------------------------------------

void TweenAppendSequence::Awake() {
    // Must come first: the steps below are taken from the entries of whichever sequence is chosen
    // here.
    TakeConfiguration();
    // An entry's step is taken once, while still zero: a shared asset's entries have already grown
    // when a later component (or the same one after a scene reload) is created.
    for (AnimationsSimultanious& group : *sequence_)
        for (Animations& entry : group.animationsSimultanious)
            if (entry.isIncrimental && IsZero(entry.increment())) entry.SetIncrement(entry.changeVector);
    _rectTransform = GetComponent<engine::RectTransform>();
    _transform = transform();
    _Seq = engine::Tweens::NewSequence();
    if (first) CaptureRestPose();
}

void TweenAppendSequence::TakeConfiguration() {
    if (_useDefaultClickAnim) {
        // The empty check comes before front(), which needs an element. clickAnim_ then points at
        // a group inside the asset's list, so that list must not be resized while in use;
        // sequence_ points at the list itself.
        if (!_defaultClickAnim)
            engine::Log::Warning("TweenAppendSequence on \"{}\": _useDefaultClickAnim is set but _defaultClickAnim is missing; keeping its own click animation", name());
        else if (_defaultClickAnim->AnimationsSequence().empty())
            engine::Log::Warning("TweenAppendSequence on \"{}\": _defaultClickAnim \"{}\" has no group; keeping its own click animation", name(), _defaultClickAnim->assetPath());
        else
            clickAnim_ = &_defaultClickAnim->AnimationsSequence().front();
    }
    if (_useViaObjectAnim) {
        if (!_animationViaObject)
            engine::Log::Warning("TweenAppendSequence on \"{}\": _useViaObjectAnim is set but _animationViaObject is missing; keeping its own sequence", name());
        else
            sequence_ = &_animationViaObject->AnimationsSequence();
    }
}

void TweenAppendSequence::CaptureRestPose() {
    // Settles _isTransform before IsInterfaceElement is asked below, which decides whether the
    // position is read from the anchor or the transform.
    if (_rectTransform) _isTransform = false;
    else if (_transform) _isTransform = true;
    first = false;
    const engine::Transform& t = *transform();
    // Zero means not set, so a non-zero rest value from the data is kept and the others are read
    // from the object. An interface element stores its anchored position here, with z 0.
    if (IsZero(_stdPos)) _stdPos = IsInterfaceElement() ? engine::Vector3(_rectTransform->anchoredPosition, 0) : t.localPosition();
    if (IsZero(_stdScale)) _stdScale = t.localScale();
    if (IsZero(_stdRotation)) _stdRotation = t.localRotation();
}

void TweenAppendSequence::OnEnable() {
    // Ends a wait or restart still pending from before, so that old coroutines do not build a
    // second play. RestartAnim also arrives here, as its last step.
    StopAllCoroutines();
    if (controlableByScript) return;
    RestorePose(true, true, true);
    StartCoroutine("WaitFrame", WaitFrame());
}

void TweenAppendSequence::OnDisable() { _Seq.Complete(); }

engine::Routine TweenAppendSequence::WaitFrame() {
    co_await engine::WaitUntil{[this] { return _appearAnimFinished; }};
    BuildAllGroups();
}

engine::Routine TweenAppendSequence::RestartAnim(float waitTime) {
    co_await engine::WaitForSeconds{waitTime};
    OnEnable();
}

void TweenAppendSequence::RestorePose(bool scale, bool movement, bool rotation) {
    _transform = transform();
    _rectTransform = GetComponent<engine::RectTransform>();
    // Tweens go first, or one still running would overwrite the pose set below. Scale, rotation
    // and plain moves target the transform, anchor moves the rect transform, so both are cleared
    // whatever the flags say.
    engine::Tweens::Kill(*_transform);
    if (_rectTransform) engine::Tweens::Kill(*_rectTransform);
    // Colour tweens too: one left running would fight the next play's colour from its start.
    if (_image) engine::Tweens::Kill(*_image);
    if (movement) {
        if (IsInterfaceElement())
            _rectTransform->anchoredPosition = engine::Vector2(_stdPos);
        else
            _transform->SetLocalPosition(_stdPos);
    }
    if (scale) _transform->SetLocalScale(_stdScale);
    if (rotation) _transform->SetLocalRotation(_stdRotation);
}

// --- plays ----------------------------------------------------------------------------------------

void TweenAppendSequence::PlayAnim() {
    // Without controlableByScript, OnEnable drives the play and this call is ignored.
    if (!controlableByScript) return;
    RestorePose(hasScale, hasMovement, hasRotation);
    BuildAllGroups();
}

void TweenAppendSequence::PlayAnim(int32_t n) {
    if (!controlableByScript) return;
    if (n < 0 || static_cast<size_t>(n) >= sequence_->size()) {
        engine::Log::Warning("TweenAppendSequence on \"{}\": PlayAnim({}) names no group ({} groups)", name(), n, sequence_->size());
        return;
    }
    RestorePose(hasScale, hasMovement, hasRotation);
    AnimationsSimultanious& group = (*sequence_)[static_cast<size_t>(n)];
    // Replaces the rest scale just restored; a zero startScale means the group sets none.
    if (hasScale && !IsZero(group.startScale)) _transform->SetLocalScale(group.startScale);
    for (Animations& entry : group.animationsSimultanious) BuildEntry(entry, false);
}

void TweenAppendSequence::StopAnim() { PlayAnim(); }

void TweenAppendSequence::ClickAnim() {
    // There is no pose reset and no controlableByScript check: click tweens are added to the
    // present pose, beside others that may be running.
    for (Animations& entry : clickAnim_->animationsSimultanious) BuildEntry(entry, true);
}

void TweenAppendSequence::BuildAllGroups() {
    // All groups are joined in one pass, so a later group does not wait for an earlier one; the
    // entries' delays set the timing.
    for (AnimationsSimultanious& group : *sequence_)
        for (Animations& entry : group.animationsSimultanious) BuildEntry(entry, true);
}

void TweenAppendSequence::BuildEntry(Animations& entry, bool restarts) {
    switch (entry.animType) {
        case AnimTypes::scale:
        case AnimTypes::movement:
        case AnimTypes::rotation:
            // A sequence that has started playing refuses the tween, which then plays on its own.
            _Seq.Join(MakeTween(entry));
            return;
        case AnimTypes::color:
            // A colour entry on a plain transform is passed over without a warning.
            if (!IsInterfaceElement()) return;
            if (!_image) _image = GetComponent<engine::Graphic>();
            if (_image) {
                _Seq.Join(MakeTween(entry));
            } else if (!warnedMissingGraphic_) {
                warnedMissingGraphic_ = true;
                engine::Log::Warning("TweenAppendSequence on \"{}\": a color entry needs a graphic on the object; skipped", name());
            }
            return;
        case AnimTypes::restartAnim:
            // A delay of 0.5 and a duration of 2 give a wait of 2.5 seconds; loops do not count.
            // PlayAnim(n) passes false and so skips these entries.
            if (restarts) StartCoroutine("RestartAnim", RestartAnim(entry.delay + entry.duration));
            return;
    }
}

engine::Tween TweenAppendSequence::MakeTween(Animations& entry) {
    using engine::Tweens;
    engine::Tween tween;
    switch (entry.animType) {
        case AnimTypes::scale: tween = Tweens::LocalScale(*_transform, entry.changeVector, entry.duration); break;
        case AnimTypes::movement:
            // Interface elements move by their anchor, in two dimensions, so the z of changeVector
            // is dropped.
            tween = IsInterfaceElement() ? Tweens::AnchorPos(*_rectTransform, engine::Vector2(entry.changeVector), entry.duration)
                                         : Tweens::LocalMove(*_transform, entry.changeVector, entry.duration);
            break;
        case AnimTypes::rotation:
            tween = Tweens::LocalRotate(*_transform, entry.changeVector, entry.duration, engine::RotateMode::Beyond360);
            break;
        case AnimTypes::color:
            // Set at once, not when the delay ends, so the graphic already has startColor while
            // the tween waits.
            _image->color = entry.startColor;
            tween = Tweens::GraphicColor(*_image, entry.endColor, entry.duration);
            break;
        case AnimTypes::restartAnim: break;
    }
    tween.SetEase(entry.Ease).SetDelay(entry.delay).SetLoops(entry.loopsAmoungt, entry.loopType);
    // The next play aims one step further: a rotation step of 90 aims at 90, then 180, and at 450
    // on the fifth play. Entries of a shared asset grow for every component that uses them.
    if (entry.isIncrimental && entry.animType != AnimTypes::color) entry.changeVector += entry.increment();
    return tween;
}

// The flag can come from the data, so it can ask for plain transform handling even where a rect
// transform exists; the pointer test guards the callers' dereferences.
bool TweenAppendSequence::IsInterfaceElement() const { return !_isTransform && _rectTransform; }

// --- description ----------------------------------------------------------------------------------

void TweenAppendSequence::Animations::Describe(engine::TypeBuilder<Animations>& type) {
    // The increment is left out because Awake derives it from changeVector.
    type.Field("animType", &Animations::animType)
        .Field("Ease", &Animations::Ease)
        .Field("changeVector", &Animations::changeVector)
        .Field("duration", &Animations::duration)
        .Field("delay", &Animations::delay)
        .Field("loopType", &Animations::loopType)
        .Field("loopsAmoungt", &Animations::loopsAmoungt)
        .Field("startColor", &Animations::startColor)
        .Field("endColor", &Animations::endColor)
        .Field("isIncrimental", &Animations::isIncrimental);
}

void TweenAppendSequence::AnimationsSimultanious::Describe(engine::TypeBuilder<AnimationsSimultanious>& type) {
    type.Field("animationsSimultanious", &AnimationsSimultanious::animationsSimultanious)
        .Field("startScale", &AnimationsSimultanious::startScale);
}

void TweenAppendSequence::Describe(engine::TypeBuilder<TweenAppendSequence>& type) {
    // PlayAnim is overloaded; the cast below picks the version without a group number.
    type.Base<engine::Behaviour>()
        .Field("_animationsSequence", &TweenAppendSequence::_animationsSequence)
        .Field("_animationViaObject", &TweenAppendSequence::_animationViaObject)
        .Field("_useViaObjectAnim", &TweenAppendSequence::_useViaObjectAnim)
        .Field("_clickAnim", &TweenAppendSequence::_clickAnim)
        .Field("_defaultClickAnim", &TweenAppendSequence::_defaultClickAnim)
        .Field("_useDefaultClickAnim", &TweenAppendSequence::_useDefaultClickAnim)
        .Field("_stdScale", &TweenAppendSequence::_stdScale)
        .Field("_stdPos", &TweenAppendSequence::_stdPos)
        .Field("_stdRotation", &TweenAppendSequence::_stdRotation)
        .Field("controlableByScript", &TweenAppendSequence::controlableByScript)
        .Field("hasScale", &TweenAppendSequence::hasScale)
        .Field("hasMovement", &TweenAppendSequence::hasMovement)
        .Field("hasColor", &TweenAppendSequence::hasColor)
        .Field("hasRotation", &TweenAppendSequence::hasRotation)
        .Field("_isTransform", &TweenAppendSequence::_isTransform)
        .Field("first", &TweenAppendSequence::first)
        .Field("_appearAnimFinished", &TweenAppendSequence::_appearAnimFinished)
        .Method("PlayAnim", static_cast<void (TweenAppendSequence::*)()>(&TweenAppendSequence::PlayAnim))
        .Method("StopAnim", &TweenAppendSequence::StopAnim)
        .Method("ClickAnim", &TweenAppendSequence::ClickAnim);
}

}  // namespace Orbel::Animations
