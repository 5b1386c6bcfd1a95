#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"

namespace engine {

TriggerTracker::Key TriggerTracker::KeyOf(const Pair& pair) {
    return {pair.a->GetInstanceID(), pair.b->GetInstanceID()};
}

TriggerTracker::Contact* TriggerTracker::Find(const Key& key) {
    const auto it = std::lower_bound(inside_.begin(), inside_.end(), key, [](const Contact& c, const Key& k) { return c.key < k; });
    return it != inside_.end() && it->key == key ? &*it : nullptr;
}

void TriggerTracker::Update(const std::vector<Pair>& current) {
    next_.clear();
    for (const Pair& pair : current) next_.push_back({KeyOf(pair), pair});
    std::sort(next_.begin(), next_.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });  // equal keys name the same pair
    next_.erase(std::unique(next_.begin(), next_.end(), [](const Contact& x, const Contact& y) { return x.key == y.key; }), next_.end());
    // Both lists are in key order: one merge carries the entered sides over and finds the ended pairs.
    ended_.clear();
    auto old = inside_.begin();
    for (Contact& contact : next_) {
        for (; old != inside_.end() && old->key < contact.key; ++old)
            if (old->entered) ended_.push_back(*old);
        if (old != inside_.end() && old->key == contact.key) contact.entered = (old++)->entered;
    }
    for (; old != inside_.end(); ++old)
        if (old->entered) ended_.push_back(*old);
    inside_.swap(next_);
    ++removals_;  // entries elsewhere now

    // Exit handlers can send no Update of their own, so the buffers stay as they are while they run.
    for (const Contact& contact : ended_) Send(contact.pair, &Behaviour::OnTriggerExit, nullptr, contact.entered, nullptr);
    keys_.clear();
    for (const Contact& contact : inside_) keys_.push_back(contact.key);
    // Handlers may remove colliders (and so pairs) while this runs: once they have, each pair is looked
    // up again; until then each key's entry is at its index.
    const uint64_t removalsBefore = removals_;
    for (size_t i = 0; i < keys_.size(); ++i) {
        const Key& key = keys_[i];
        Contact* contact = removals_ == removalsBefore ? &inside_[i] : Find(key);
        if (!contact) continue;
        const uint8_t entering = kBothSides & ~contact->entered;
        const Pair pair = contact->pair;
        if (entering)
            Send(pair, &Behaviour::OnTriggerEnter, &key, entering, contact);
        else
            Send(pair, &Behaviour::OnTriggerStay, &key, kBothSides, contact);
    }
}

void TriggerTracker::Remove(const Collider& collider) {
    const int64_t id = collider.GetInstanceID();
    ++removals_;
    std::vector<Contact> ended;
    std::erase_if(inside_, [&](const Contact& c) {
        if (c.key.first != id && c.key.second != id) return false;
        if (c.entered) ended.push_back(c);
        return true;
    });
    for (const Contact& contact : ended) Send(contact.pair, &Behaviour::OnTriggerExit, nullptr, contact.entered, nullptr);
}

void TriggerTracker::Send(const Pair& pair, Message message, const Key* live, uint8_t sides, Contact* contact) {
    Delivery delivery{pair, pair.a->Life(), pair.b->Life(), live, contact, removals_};
    if (sides & kSideA) SendTo(delivery, kSideA, *delivery.pair.a, *delivery.pair.b, message);
    if (sides & kSideB) SendTo(delivery, kSideB, *delivery.pair.b, *delivery.pair.a, message);
}

bool TriggerTracker::StillDue(Delivery& delivery) {
    if (!delivery.a->target || !delivery.b->target) return false;
    if (!delivery.live) return true;
    if (delivery.removals != removals_) {
        delivery.contact = Find(*delivery.live);
        delivery.removals = removals_;
    }
    return delivery.contact != nullptr;
}

void TriggerTracker::SendTo(Delivery& delivery, uint8_t side, Collider& target, Collider& other, Message message) {
    if (!StillDue(delivery)) return;
    if (delivery.live) delivery.contact->entered |= side;
    // Only behaviours whose type overrides a trigger message get one. Indices, not iterators: a handler's
    // own messages push onto the same buffer.
    const size_t base = receivers_.size();
    for (const auto& c : target.gameObject()->components())
        if (Behaviour* b = c->AsBehaviour(); b && (b->stepMask() & StepTrigger)) receivers_.push_back(c->Life());
    const size_t end = receivers_.size();
    for (size_t i = base; i < end && StillDue(delivery); ++i) {
        // The block stays put while its entry holds it, even when nested messages grow the buffer.
        const LifeBlock* life = receivers_[i].get();
        if (life->target) (static_cast<Component*>(life->target)->AsBehaviour()->*message)(other);
    }
    receivers_.resize(base);
}

}  // namespace engine
