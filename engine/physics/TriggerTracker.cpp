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
    const DeliveryScope scope(*this);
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

void TriggerTracker::Remove(Collider& collider) {
    const DeliveryScope scope(*this);
    // The collider and its receivers may be deleted right after it leaves, even while messages to them
    // are on their way: their blocks are kept until the deliveries end.
    retired_.push_back(collider.Life());
    for (const ColliderProxy::Receiver& receiver : ReceiversOf(collider)) retired_.push_back(receiver.behaviour->Life());
    const int64_t id = collider.GetInstanceID();
    ++removals_;
    std::vector<Contact> ended;
    std::erase_if(inside_, [&](const Contact& c) {
        if (c.key.first != id && c.key.second != id) return false;
        if (c.entered) ended.push_back(c);
        return true;
    });
    for (const Contact& contact : ended) Send(contact.pair, &Behaviour::OnTriggerExit, nullptr, contact.entered, nullptr);
    ColliderProxy& p = collider.proxy_;
    p.receivers.clear();
    p.lastSeen.reset();
    p.seenCount = 0;
}

void TriggerTracker::Prepare(Collider& collider) { ReceiversOf(collider); }

const std::vector<ColliderProxy::Receiver>& TriggerTracker::ReceiversOf(Collider& collider) {
    ColliderProxy& p = collider.proxy_;
    const auto& components = collider.gameObject()->components();
    // An object's components are only ever appended or erased. So they are the ones listed when they
    // are as many and end with the same block: one added since would end them (with a block of its own,
    // as the last one listed is held), and one erased without any added would make them fewer. Those
    // listed are then all alive.
    if (components.size() == p.seenCount && components.back()->Life() == p.lastSeen) return p.receivers;
    p.receivers.clear();
    for (const auto& c : components) {
        // Only behaviours whose type overrides a trigger message get one.
        if (Behaviour* b = c->AsBehaviour(); b && (b->stepMask() & StepTrigger)) p.receivers.push_back({c->Life().get(), b});
    }
    p.lastSeen = components.back()->Life();
    p.seenCount = components.size();
    return p.receivers;
}

void TriggerTracker::Send(const Pair& pair, Message message, const Key* live, uint8_t sides, Contact* contact) {
    Delivery delivery{pair, pair.a->Life().get(), pair.b->Life().get(), live, contact, removals_};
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
    const std::vector<ColliderProxy::Receiver>& receivers = ReceiversOf(target);
    if (receivers.size() <= 1) {  // most objects have one receiver or none: nothing to copy
        if (!receivers.empty()) Call(receivers.front(), message, other);
        return;
    }
    // The receivers as the message finds them, copied: handlers may change the object's components, and
    // their own messages push onto the same buffer (so indices, not iterators).
    const size_t base = receivers_.size();
    receivers_.insert(receivers_.end(), receivers.begin(), receivers.end());
    const size_t end = receivers_.size();
    for (size_t i = base; i < end && (i == base || StillDue(delivery)); ++i) Call(receivers_[i], message, other);
    receivers_.resize(base);
}

void TriggerTracker::Call(ColliderProxy::Receiver receiver, Message message, Collider& other) {
    // A receiver destroyed meanwhile is skipped: its block lives on in retired_ (see Remove).
    if (receiver.life->target) (receiver.behaviour->*message)(other);
}

}  // namespace engine
