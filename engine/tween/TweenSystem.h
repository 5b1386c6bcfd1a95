#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenTiming.h"

namespace engine {

class Component;
struct TimeState;

/// The tween layer of one engine. Tweens and sequences live in recycled slots; every frame, after
/// LateUpdate, each one that was made before this frame advances by the frame's scaled time (a tween
/// made during a frame first moves in the next one, so its clock counts from its creation).
/// A tween whose target has been destroyed is killed at its next step (quietly in safe mode).
/// Stepping allocates nothing; only making more tweens than ever before at once grows the slots.
/// Game code reaches it through the Tweens functions and the handles.
class TweenSystem : public EngineSystem {
public:
    explicit TweenSystem(const TimeState& time);

    /// The running engine's tween layer, or none when no engine runs.
    static TweenSystem* Find();
    /// The running engine's tween layer; throws when no engine runs.
    static TweenSystem& Current();

    void EndFrame() override;

    const TweenSettings& settings() const { return settings_; }
    void SetSettings(const TweenSettings& settings) { settings_ = settings; }

    Tween Add(const TweenTarget& target, float duration);
    Sequence AddSequence();
    /// Kills every tween of the target without completing it; the number killed.
    int KillTweensOf(const Component& target);
    /// Tweens and sequences alive now.
    int activeCount() const { return activeCount_; }

    // The handles' calls.
    bool IsActive(const TweenHandle& handle) const;
    void Complete(const TweenHandle& handle);
    void Kill(const TweenHandle& handle);
    void SetEase(const Tween& tween, Ease ease);
    void SetDelay(const Tween& tween, float seconds);
    void SetLoops(const Tween& tween, int32_t loops, LoopType type);
    bool Append(const Sequence& sequence, const Tween& tween);
    bool Join(const Sequence& sequence, const Tween& tween);
    bool Insert(const Sequence& sequence, float seconds, const Tween& tween);

private:
    static constexpr uint32_t kNone = UINT32_MAX;

    // The fields a frame's step reads come first, so a sequence's step reads one cache line of it.
    struct Slot {
        bool used = false;
        bool isSequence = false;
        bool begun = false;     // a tween that has taken its start value
        bool stepped = false;   // has been advanced at least once
        bool listed = false;    // its index is in topLevel_ (kept across reuse of the slot)
        uint32_t generation = 1;
        uint32_t parent = kNone;  // a tween of a sequence: the sequence
        uint32_t firstChild = kNone, next = kNone;
        int64_t createdFrame = 0;
        double elapsed = 0;     // a top-level tween's or a sequence's own clock
        double offset = 0;      // a tween of a sequence: its place on the sequence's clock
        TweenTiming timing;
        TweenTarget target;
        double joinPoint = 0;   // a sequence: where Join places the next tween
        uint32_t lastChild = kNone, previous = kNone;
        uint32_t nextFree = kNone;
    };

    uint32_t Allocate(bool isSequence);
    void Release(uint32_t index);
    void Unlink(uint32_t index);
    Slot* Resolve(const TweenHandle& handle);
    const Slot* Resolve(const TweenHandle& handle) const;
    Slot* ResolveTween(const Tween& tween);
    /// Plays a tween at `elapsed` on its clock; true when it has ended (finished or lost its target).
    bool Play(Slot& tween, double elapsed);
    void StepSequence(uint32_t index);
    void JumpToEnd(Slot& tween);
    /// The sequence and the tween when the sequence may take the tween, else none (and a log line).
    Slot* Adoptable(const Sequence& sequence, const Tween& tween, const char* how);
    void Adopt(uint32_t sequence, const Tween& tween, double offset);
    double EndOfSequence(const Slot& sequence) const;

    const TimeState& time_;
    const uint32_t id_;
    TweenSettings settings_;
    std::vector<Slot> slots_;
    // The slots a frame steps: every used slot outside a sequence, plus some that have ended or joined
    // a sequence since (dropped at the next step). In slot order when topLevelSorted_, as the frame
    // steps them: the order in which tweens of one target write is the slots' order.
    std::vector<uint32_t> topLevel_;
    bool topLevelSorted_ = true;
    uint32_t firstFree_ = kNone;
    int activeCount_ = 0;
};

}  // namespace engine
