#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

/// The behaviours that take one step method (Update, LateUpdate or FixedUpdate) at the moment, in
/// running order: (execution order, creation order). The world keeps exactly the behaviours that are
/// started, enabled and active in hierarchy here, so a walk visits them without checking anything.
///
/// Members join and leave at any time, also while the list is walked: one that joins ahead of the
/// walk's position is visited in that walk, one that leaves before it is reached is not, as if every
/// registered behaviour were checked at the moment of its visit.
class StepList {
public:
    /// Where a behaviour runs: its type's execution order, then its creation serial (unique).
    struct Key {
        int order;
        uint64_t serial;
        friend bool operator<(const Key& a, const Key& b) {
            return a.order != b.order ? a.order < b.order : a.serial < b.serial;
        }
    };

    void Join(Behaviour& behaviour, Key key);
    void Leave(Behaviour& behaviour, Key key);

    /// Calls `step` with every member in running order, members joining and leaving meanwhile included.
    template <class Step>
    void Walk(Step&& step);

private:
    /// Before a walk: puts the behaviours that joined outside a walk into their places, and closes up
    /// the left slots once they are many.
    void Settle();
    /// Inserts at the member's place in running order; returns the slot.
    size_t Insert(Behaviour* behaviour, Key key);
    /// Merges a batch of joined behaviours in one pass (a scene starting), dropping the left slots.
    void Merge();
    void CloseLeftSlots();

    /// Up to this many joined behaviours are inserted one by one; more are merged in one pass.
    static constexpr size_t kFewJoined = 16;

    std::vector<Behaviour*> members_;  // in running order; nullptr where a member left
    std::vector<Key> keys_;            // the members' keys, slot for slot (left slots keep theirs)
    // Joined outside a walk, in any order: merged in before the next walk, so that a whole scene
    // starting costs one merge instead of an insertion each.
    struct Joined {
        Behaviour* behaviour;
        Key key;
    };
    std::vector<Joined> joined_;
    std::vector<Behaviour*> settledMembers_;  // Merge's working space, kept between frames
    std::vector<Key> settledKeys_;
    size_t left_ = 0;        // left slots in members_
    size_t position_ = 0;    // the slot being visited, while walking
    bool walking_ = false;
};

template <class Step>
void StepList::Walk(Step&& step) {
    Settle();
    struct Walking {
        bool& flag;
        explicit Walking(bool& f) : flag(f) { flag = true; }
        ~Walking() { flag = false; }
    } walking(walking_);
    // Re-read the size on every turn: members may join ahead of the position.
    for (position_ = 0; position_ < members_.size(); ++position_)
        if (Behaviour* b = members_[position_]) step(*b);
}

}  // namespace engine
