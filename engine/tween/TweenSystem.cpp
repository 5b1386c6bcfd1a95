/*
 * Plays tweens held in recycled slots that are addressed by index and checked by generation.
 * Making a tween or sequence takes a slot and lists it in topLevel_; EndFrame walks that list,
 * advances each clock and lets Play sample the timing and write the target. A sequence links its
 * tweens through their slots and plays them from its own clock, in the order added. Whatever ends,
 * by finishing, completing or being killed, goes through Release, which makes its handles stale. A
 * tween can join a sequence only before either has stepped.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/TimeState.h"

namespace engine {

namespace {
// Ids start at 1 because 0 in a default handle means no layer; the atomic counter keeps them
// distinct across threads.
uint32_t NextSystemId() {
    static std::atomic<uint32_t> next{1};
    return next.fetch_add(1);
}

const char* PropertyName(TweenTarget::Property property) {
    switch (property) {
        case TweenTarget::Property::LocalPosition: return "local position";
        case TweenTarget::Property::WorldPosition: return "world position";
        case TweenTarget::Property::LocalScale: return "local scale";
        case TweenTarget::Property::LocalRotation: return "local rotation";
        case TweenTarget::Property::WorldRotation: return "world rotation";
        case TweenTarget::Property::AnchoredPosition: return "anchored position";
        case TweenTarget::Property::GraphicColor: return "colour";
    }
    return "";
}
}  // namespace

TweenSystem::TweenSystem(const TimeState& time) : time_(time), id_(NextSystemId()) {}

TweenSystem* TweenSystem::Find() { return EngineContext::IsInstalled() ? EngineContext::Current().Find<TweenSystem>() : nullptr; }

TweenSystem& TweenSystem::Current() {
    TweenSystem* system = Find();
    if (!system) throw std::logic_error("no tween layer is running");
    return *system;
}

// --- stepping ---------------------------------------------------------------------------------------

void TweenSystem::EndFrame() {
    // A reused low slot is appended behind higher ones, so 0, 2, 5 may become 0, 2, 5, 3; sorting
    // restores slot order before anything writes.
    if (!topLevelSorted_) {
        std::sort(topLevel_.begin(), topLevel_.end());
        topLevelSorted_ = true;
    }
    const double dt = time_.deltaTime;
    const int64_t frame = time_.frameCount;
    // Compacts the list in place: kept never passes k, so an entry is overwritten only after it
    // has been read.
    size_t kept = 0;
    // By position, not by iterator: a slot made while stepping (by whatever a write calls) is appended.
    for (size_t k = 0; k < topLevel_.size(); ++k) {
        const uint32_t i = topLevel_[k];
        Slot& slot = slots_[i];
        if (!slot.used || slot.parent != kNone) {
            // Clearing the flag as the entry is dropped lets Allocate list this slot again when it
            // is reused.
            slot.listed = false;
            continue;
        }
        topLevel_[kept++] = i;
        // The entry is kept but stepped stays false, so a sequence can still take this tween until
        // its first step.
        if (slot.createdFrame == frame) continue;
        slot.stepped = true;
        slot.elapsed += dt;
        if (slot.isSequence)
            StepSequence(i);
        else if (Play(slot, slot.elapsed))
            Release(i);
    }
    topLevel_.resize(kept);
}

// The target is tested before the delay is, so a tween whose target dies while it waits ends at
// once. In a sequence `elapsed` may be negative: a tween placed at 2 gets -0.5 when the clock
// stands at 1.5.
inline bool TweenSystem::Play(Slot& tween, double elapsed) {
    if (!tween.target.alive()) {
        if (!settings_.safeMode && settings_.logLevel != TweenLogLevel::ErrorsOnly)
            Log::Warning("tween: the target of a {} tween was destroyed; the tween is killed", PropertyName(tween.target.property()));
        return true;
    }
    const TweenSample sample = tween.timing.Sample(elapsed);
    if (!sample.begun) return false;
    // The start value is read only once the delay is over, so a tween continues from whatever
    // earlier tweens have written by then.
    if (!tween.begun) {
        tween.target.Begin();
        tween.begun = true;
    }
    // The write may make new tweens and so move slots_; the slot reference must not be used after
    // it.
    tween.target.Apply(sample);
    return sample.finished;
}

inline void TweenSystem::StepSequence(uint32_t index) {
    for (uint32_t child = slots_[index].firstChild; child != kNone;) {
        Slot& tween = slots_[child];
        // Release unlinks the child and clears its next, so the successor is read first.
        const uint32_t next = tween.next;
        tween.stepped = true;
        if (Play(tween, slots_[index].elapsed - tween.offset)) Release(child);
        child = next;
    }
    // Covers a sequence that never had tweens as well as one whose last tween has just ended or
    // been killed.
    if (slots_[index].firstChild == kNone) Release(index);
}

// A tween still waiting for its delay takes its start value here, since the final value can depend
// on it, as with an even number of yoyo loops.
void TweenSystem::JumpToEnd(Slot& tween) {
    if (!tween.target.alive()) return;
    if (!tween.begun) tween.target.Begin();
    tween.begun = true;
    tween.target.Apply(tween.timing.Final());
}

// --- slots --------------------------------------------------------------------------------------------

uint32_t TweenSystem::Allocate(bool isSequence) {
    uint32_t index = firstFree_;
    if (index == kNone) {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        firstFree_ = slots_[index].nextFree;
    }
    Slot& slot = slots_[index];
    // These two outlive the reset. Without the generation an old handle could match the new tween;
    // without the listed flag an index still in topLevel_ would be added twice and stepped twice a
    // frame.
    const uint32_t generation = slot.generation;
    const bool listed = slot.listed;
    slot = Slot{};
    slot.generation = generation;
    slot.used = true;
    slot.listed = true;
    if (!listed) {
        if (!topLevel_.empty() && topLevel_.back() > index) topLevelSorted_ = false;
        topLevel_.push_back(index);
    }
    slot.isSequence = isSequence;
    slot.createdFrame = time_.frameCount;
    ++activeCount_;
    return index;
}

// Ends a slot and, for a sequence, its tweens too: each nested call unlinks the first child, which
// is what ends the loop. The new generation makes existing handles stale. The topLevel_ entry
// stays until the next EndFrame drops it.
void TweenSystem::Release(uint32_t index) {
    Slot& slot = slots_[index];
    if (slot.parent != kNone) Unlink(index);
    while (slot.firstChild != kNone) Release(slot.firstChild);
    slot.target.Release();
    slot.used = false;
    ++slot.generation;
    slot.nextFree = firstFree_;
    firstFree_ = index;
    --activeCount_;
}

// Joins the neighbours, or moves the parent's first or last child when there is none on that side.
// Taking 7 out of 4, 7, 9 leaves 4 and 9 linked. The parent's joinPoint stays as it was.
void TweenSystem::Unlink(uint32_t index) {
    Slot& slot = slots_[index];
    Slot& parent = slots_[slot.parent];
    (slot.previous == kNone ? parent.firstChild : slots_[slot.previous].next) = slot.next;
    (slot.next == kNone ? parent.lastChild : slots_[slot.next].previous) = slot.previous;
    slot.parent = slot.previous = slot.next = kNone;
}

// The system id is compared first, so a handle from another engine never matches a slot here by
// chance. The pointer holds only until slots_ grows.
TweenSystem::Slot* TweenSystem::Resolve(const TweenHandle& handle) {
    if (handle.system_ != id_ || handle.slot_ >= slots_.size()) return nullptr;
    Slot& slot = slots_[handle.slot_];
    return slot.used && slot.generation == handle.generation_ ? &slot : nullptr;
}

const TweenSystem::Slot* TweenSystem::Resolve(const TweenHandle& handle) const {
    return const_cast<TweenSystem*>(this)->Resolve(handle);
}

TweenSystem::Slot* TweenSystem::ResolveTween(const Tween& tween) {
    Slot* slot = Resolve(tween);
    return slot && !slot->isSequence ? slot : nullptr;
}

// --- making, ending -------------------------------------------------------------------------------

Tween TweenSystem::Add(const TweenTarget& target, float duration) {
    const uint32_t index = Allocate(false);
    slots_[index].target = target;
    slots_[index].timing.SetDuration(duration);
    return Tween(id_, index, slots_[index].generation);
}

Sequence TweenSystem::AddSequence() {
    const uint32_t index = Allocate(true);
    return Sequence(id_, index, slots_[index].generation);
}

// Tweens inside sequences are unlinked and counted one by one; a sequence emptied this way remains
// active until its next step.
int TweenSystem::KillTweensOf(const Component& target) {
    int killed = 0;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].used || slots_[i].isSequence || slots_[i].target.component() != &target) continue;
        Release(i);
        ++killed;
    }
    return killed;
}

bool TweenSystem::IsActive(const TweenHandle& handle) const { return Resolve(handle) != nullptr; }

void TweenSystem::Complete(const TweenHandle& handle) {
    Slot* slot = Resolve(handle);
    if (!slot) return;
    // The tweens are released only after all have jumped, so the links stay whole during the walk.
    if (slot->isSequence)
        for (uint32_t child = slot->firstChild; child != kNone; child = slots_[child].next) JumpToEnd(slots_[child]);
    else
        JumpToEnd(*slot);
    Release(handle.slot_);
}

void TweenSystem::Kill(const TweenHandle& handle) {
    if (Resolve(handle)) Release(handle.slot_);
}

void TweenSystem::SetEase(const Tween& tween, Ease ease) {
    if (Slot* slot = ResolveTween(tween)) slot->timing.SetEase(ease);
}

void TweenSystem::SetDelay(const Tween& tween, float seconds) {
    if (Slot* slot = ResolveTween(tween)) slot->timing.SetDelay(seconds);
}

void TweenSystem::SetLoops(const Tween& tween, int32_t loops, LoopType type) {
    if (Slot* slot = ResolveTween(tween)) slot->timing.SetLoops(loops, type);
}

// --- sequences --------------------------------------------------------------------------------------

TweenSystem::Slot* TweenSystem::Adoptable(const Sequence& sequence, const Tween& tween, const char* how) {
    Slot* owner = Resolve(sequence);
    const Slot* child = ResolveTween(tween);
    const char* refusal = nullptr;
    if (!owner || !owner->isSequence)
        refusal = "the sequence has ended";
    else if (owner->stepped)
        refusal = "the sequence has started playing";
    else if (!child)
        refusal = "the tween has ended";
    else if (child->parent != kNone)
        refusal = "the tween belongs to a sequence already";
    else if (child->stepped)
        refusal = "the tween has started playing";
    if (!refusal) return owner;
    if (settings_.logLevel == TweenLogLevel::Verbose) Log::Info("tween: {} refused: {}; the tween plays on its own", how, refusal);
    return nullptr;
}

// Uses the slot indices unchecked, so Adoptable must have accepted the pair first. The child's
// topLevel_ entry is left for the next EndFrame to drop because it now has a parent.
void TweenSystem::Adopt(uint32_t sequence, const Tween& tween, double offset) {
    Slot& owner = slots_[sequence];
    Slot& child = slots_[tween.slot_];
    child.parent = sequence;
    child.offset = offset;
    child.previous = owner.lastChild;
    (owner.lastChild == kNone ? owner.firstChild : slots_[owner.lastChild].next) = tween.slot_;
    owner.lastChild = tween.slot_;
    owner.joinPoint = offset;
}

// The latest end counts, not the last tween added: lengths of 2 at offset 0 and 3 at offset 1 give
// 4. An empty sequence gives 0.
double TweenSystem::EndOfSequence(const Slot& sequence) const {
    double end = 0;
    for (uint32_t child = sequence.firstChild; child != kNone; child = slots_[child].next)
        end = std::max(end, slots_[child].offset + slots_[child].timing.length());
    return end;
}

bool TweenSystem::Append(const Sequence& sequence, const Tween& tween) {
    Slot* owner = Adoptable(sequence, tween, "Append");
    if (!owner) return false;
    const double end = EndOfSequence(*owner);
    // Nothing can be placed after an infinite end; Join and Insert do not need the end and still
    // work.
    if (std::isinf(end)) {
        if (settings_.logLevel == TweenLogLevel::Verbose)
            Log::Info("tween: Append refused: the sequence holds a tween that loops for ever; the tween plays on its own");
        return false;
    }
    Adopt(sequence.slot_, tween, end);
    return true;
}

bool TweenSystem::Join(const Sequence& sequence, const Tween& tween) {
    Slot* owner = Adoptable(sequence, tween, "Join");
    if (!owner) return false;
    // Insert moves the join point too: after an Insert at 3, Join also places its tween at 3.
    Adopt(sequence.slot_, tween, owner->joinPoint);
    return true;
}

bool TweenSystem::Insert(const Sequence& sequence, float seconds, const Tween& tween) {
    // Written as a negation so that NaN is refused along with negative times.
    if (!(seconds >= 0)) {
        if (settings_.logLevel == TweenLogLevel::Verbose) Log::Info("tween: Insert refused: a negative time; the tween plays on its own");
        return false;
    }
    if (!Adoptable(sequence, tween, "Insert")) return false;
    Adopt(sequence.slot_, tween, seconds);
    return true;
}

}  // namespace engine
