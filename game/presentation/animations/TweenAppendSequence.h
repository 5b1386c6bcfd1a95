#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace Orbel::Animations {

class AnimationSettingsObject;

/// Plays designer-configured tweens on its own object: scale, move, rotate and interface colour entries,
/// each with its own duration, delay, ease and loops, gathered in groups. It keeps the object's rest
/// pose so that every play starts from it.
///
/// Self-playing (controlableByScript clear): every enabling snaps the object to its rest pose and plays
/// all groups; a restartAnim entry starts it over after a wait. Script-controlled: enabling does nothing,
/// PlayAnim() plays all groups and PlayAnim(n) group n, after restoring the rest values the has* flags
/// name. ClickAnim() plays the click group on top of whatever runs.
///
/// The configuration lies on the component or in a shared AnimationSettingsObject; entries taken from
/// an asset are shared with every component using it, so an incremental entry's growth is seen by all
/// of them for the rest of the run.
class TweenAppendSequence : public engine::Behaviour {
public:
    enum class AnimTypes : int32_t { scale = 0, movement = 1, color = 2, rotation = 3, restartAnim = 4 };

    /// One animation entry.
    class Animations {
    public:
        AnimTypes animType = AnimTypes::scale;
        engine::Ease Ease = engine::Ease::Unset;
        /// Absolute end value: scale factors, local or anchored position, or Euler angles in degrees.
        engine::Vector3 changeVector{0, 0, 0};
        float duration = 0;
        float delay = 0;
        engine::LoopType loopType = engine::LoopType::Restart;
        /// 0 counts as 1; -1 and any lower value loop for ever.
        int32_t loopsAmoungt = 0;
        engine::Color startColor;
        engine::Color endColor;
        /// After each tween made from the entry, changeVector grows by increment (not for colours).
        bool isIncrimental = false;

        /// Not stored: taken from changeVector when the first component using the entry is created.
        const engine::Vector3& increment() const { return increment_; }
        void SetIncrement(const engine::Vector3& inc) { increment_ = inc; }

        static void Describe(engine::TypeBuilder<Animations>& type);

    private:
        engine::Vector3 increment_{0, 0, 0};
    };

    /// One group of entries.
    class AnimationsSimultanious {
    public:
        std::vector<Animations> animationsSimultanious;
        /// Scale shown before PlayAnim(n) plays the group when hasScale is set; zero: none.
        engine::Vector3 startScale{0, 0, 0};

        static void Describe(engine::TypeBuilder<AnimationsSimultanious>& type);
    };

    TweenAppendSequence();

    std::vector<AnimationsSimultanious> _animationsSequence;
    std::shared_ptr<AnimationSettingsObject> _animationViaObject;
    bool _useViaObjectAnim = false;
    AnimationsSimultanious _clickAnim;
    std::shared_ptr<AnimationSettingsObject> _defaultClickAnim;
    bool _useDefaultClickAnim = true;

    // Made and looked up at creation (and the targets again at each reset); not stored.
    engine::Sequence _Seq;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Graphic> _image;

    // The rest pose; values left at zero are taken from the object at creation.
    engine::Vector3 _stdScale{0, 0, 0};
    engine::Vector3 _stdPos{0, 0, 0};  // local position, or the anchored position in x and y
    engine::Quaternion _stdRotation{0, 0, 0, 0};

    bool controlableByScript = false;
    bool hasScale = false;
    bool hasMovement = false;
    bool hasColor = false;  // kept with the other flags; no colour is restored
    bool hasRotation = false;
    bool _isTransform = false;
    bool first = true;
    bool _appearAnimFinished = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Script-controlled only: restores the flagged rest values and plays all groups.
    void PlayAnim();
    /// Script-controlled only: restores the flagged rest values and plays group n (a warning, and
    /// nothing else, for a group that does not exist).
    void PlayAnim(int32_t n);
    /// Does what PlayAnim() does.
    void StopAnim();
    /// Plays the click group on top of whatever runs, without a reset.
    void ClickAnim();

    /// The groups played: the component's own, or those of _animationViaObject.
    const std::vector<AnimationsSimultanious>& AnimationsSequence() const { return *sequence_; }

    static void Describe(engine::TypeBuilder<TweenAppendSequence>& type);

private:
    void TakeConfiguration();
    void CaptureRestPose();
    /// Kills the object's tweens and puts back the rest values asked for.
    void RestorePose(bool scale, bool movement, bool rotation);
    void BuildAllGroups();
    void BuildEntry(Animations& entry, bool restarts);
    engine::Tween MakeTween(Animations& entry);
    bool IsInterfaceElement() const;
    engine::Routine WaitFrame();
    engine::Routine RestartAnim(float waitTime);

    std::vector<AnimationsSimultanious>* sequence_;
    AnimationsSimultanious* clickAnim_;
    bool warnedMissingGraphic_ = false;
};

}  // namespace Orbel::Animations
