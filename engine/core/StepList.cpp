#include "engine/core/StepList.h"

#include <algorithm>

#include "engine/core/CloseUpSlots.h"

namespace engine {

void StepList::Join(Behaviour& behaviour, Key key) {
    if (!walking_) {
        joined_.push_back({&behaviour, key});
        return;
    }
    if (Insert(&behaviour, key) <= position_) ++position_;  // joined behind the walk: the current member moved up a slot
}

void StepList::Leave(Behaviour& behaviour, Key key) {
    // A member's slot keeps its key, so binary search finds it; several slots may hold the key (left,
    // then joined again), at most one of them still holds the behaviour.
    const auto first = std::lower_bound(keys_.begin(), keys_.end(), key);
    for (auto k = first; k != keys_.end() && !(key < *k); ++k) {
        Behaviour*& slot = members_[static_cast<size_t>(k - keys_.begin())];
        if (slot != &behaviour) continue;
        slot = nullptr;
        ++left_;
        return;
    }
    // Not settled yet: it joined since the last walk (most likely among the latest).
    for (size_t i = joined_.size(); i-- > 0;) {
        if (joined_[i].behaviour != &behaviour) continue;
        joined_.erase(joined_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void StepList::Settle() {
    if (!joined_.empty()) {
        // Joins come mostly in running order already (starts run in that order): sort only when not.
        const auto byKey = [](const Joined& x, const Joined& y) { return x.key < y.key; };
        if (!std::is_sorted(joined_.begin(), joined_.end(), byKey)) std::sort(joined_.begin(), joined_.end(), byKey);
        if (joined_.size() > kFewJoined) return Merge();
        for (const Joined& j : joined_) Insert(j.behaviour, j.key);
        joined_.clear();
    }
    // A few left slots cost the walk less than closing them up every frame.
    if (left_ * 8 > members_.size()) CloseLeftSlots();
}

size_t StepList::Insert(Behaviour* behaviour, Key key) {
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key) - keys_.begin();
    members_.insert(members_.begin() + at, behaviour);
    keys_.insert(keys_.begin() + at, key);
    return static_cast<size_t>(at);
}

void StepList::Merge() {
    settledMembers_.clear();
    settledKeys_.clear();
    size_t a = 0;
    size_t b = 0;
    while (a < members_.size() || b < joined_.size()) {
        if (a < members_.size() && !members_[a]) {
            ++a;
            continue;
        }
        const bool takeJoined = a == members_.size() || (b < joined_.size() && joined_[b].key < keys_[a]);
        if (takeJoined) {
            settledMembers_.push_back(joined_[b].behaviour);
            settledKeys_.push_back(joined_[b++].key);
        } else {
            settledMembers_.push_back(members_[a]);
            settledKeys_.push_back(keys_[a++]);
        }
    }
    members_.swap(settledMembers_);
    keys_.swap(settledKeys_);
    joined_.clear();
    left_ = 0;
}

void StepList::CloseLeftSlots() {
    CloseUpSlots(members_, keys_);
    left_ = 0;
}

}  // namespace engine
