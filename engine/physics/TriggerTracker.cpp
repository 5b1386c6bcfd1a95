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
    // A pair gone from the list ended if it was looked for, that is when one of its sides listens.
    const auto gone = [this](const Contact& c) {
        if (c.entered && (c.pair.a->proxy_.listening || c.pair.b->proxy_.listening)) ended_.push_back(c);
    };
    for (Contact& contact : next_) {
        for (; old != inside_.end() && old->key < contact.key; ++old) gone(*old);
        if (old != inside_.end() && old->key == contact.key) contact.entered = (old++)->entered;
    }
    for (; old != inside_.end(); ++old) gone(*old);
    inside_.swap(next_);
    ++removals_;  // entries elsewhere now

    // Exit handlers can send no Update of their own, so the buffers stay as they are while they run.
    for (const Contact& contact : ended_) Send(contact.pair, &Behaviour::OnTriggerExit, &Behaviour::OnTriggerExit, contact.entered, nullptr, nullptr);
    keys_.clear();
    for (const Contact& contact : inside_) keys_.push_back(contact.key);
    // Handlers may remove colliders (and so pairs) while this runs: once they have, each pair is looked
    // up again; until then each key's entry is at its index.
    const uint64_t removalsBefore = removals_;
    for (size_t i = 0; i < keys_.size(); ++i) {
        const Key& key = keys_[i];
        Contact* contact = removals_ == removalsBefore ? &inside_[i] : Find(key);
        if (!contact) continue;
        // Each side hears Enter until it has taken part, then Stay.
        const auto message = [entered = contact->entered](uint8_t side) {
            return entered & side ? &Behaviour::OnTriggerStay : &Behaviour::OnTriggerEnter;
        };
        Send(contact->pair, message(kSideA), message(kSideB), kBothSides, &key, contact);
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
    for (const Contact& contact : ended) Send(contact.pair, &Behaviour::OnTriggerExit, &Behaviour::OnTriggerExit, contact.entered, nullptr, nullptr);
    ColliderProxy& p = collider.proxy_;
    p.receivers.clear();
    p.lastSeen.reset();
    p.seenCount = 0;
}

void TriggerTracker::Prepare(Collider& collider) { ReceiversOf(collider); }

bool TriggerTracker::NoteListening(const std::vector<Collider*>& colliders) {
    bool any = false;
    for (Collider* collider : colliders) {
        const bool listening = AnyWants(ReceiversOf(*collider));
        collider->proxy_.listening = listening;
        any = any || listening;
    }
    return any;
}

bool TriggerTracker::Wants(ColliderProxy::Receiver receiver) { return receiver.behaviour->WantsTriggerMessages(); }

bool TriggerTracker::AnyWants(const std::vector<ColliderProxy::Receiver>& receivers) {
    return std::any_of(receivers.begin(), receivers.end(), Wants);
}

const std::vector<ColliderProxy::Receiver>& TriggerTracker::ReceiversOf(Collider& collider) {
    ColliderProxy& p = collider.proxy_;
    const auto& components = collider.gameObject()->components();
    // An object's components are only ever appended or erased. So they are the ones listed when they
    // are as many and end with the same block: one added since would end them (with a block of its own,
    // as the last one listed is held), and one erased without any added would make them fewer. Those
    // listed are then all alive.
    if (components.size() != p.seenCount || components.back()->Life() != p.lastSeen) ListReceivers(collider);
    return p.receivers;
}

void TriggerTracker::ListReceivers(Collider& collider) {
    ColliderProxy& p = collider.proxy_;
    const auto& components = collider.gameObject()->components();
    p.receivers.clear();
    for (const auto& c : components) {
        // Only behaviours whose type overrides a trigger message get one.
        if (Behaviour* b = c->AsBehaviour(); b && (b->stepMask() & StepTrigger)) p.receivers.push_back({c->Life().get(), b});
    }
    p.lastSeen = components.back()->Life();
    p.seenCount = components.size();
}

void TriggerTracker::Send(const Pair& pair, Message toA, Message toB, uint8_t sides, const Key* live, Contact* contact) {
    Delivery delivery{pair, pair.a->Life().get(), pair.b->Life().get(), live, contact, removals_};
    if (sides & kSideA) SendTo(delivery, kSideA, *delivery.pair.a, *delivery.pair.b, toA);
    if (sides & kSideB) SendTo(delivery, kSideB, *delivery.pair.b, *delivery.pair.a, toB);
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
    const std::vector<ColliderProxy::Receiver>& receivers = ReceiversOf(target);
    // A side takes part in the pair while one of its behaviours wants the messages.
    const bool listening = AnyWants(receivers);
    if (delivery.live) {
        if (listening)
            delivery.contact->entered |= side;
        else
            delivery.contact->entered &= static_cast<uint8_t>(~side);
    }
    if (!listening) return;
    if (receivers.size() == 1) {  // most objects have one receiver: nothing to copy, and it wants the message
        (receivers.front().behaviour->*message)(other);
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
    if (receiver.life->target && Wants(receiver)) (receiver.behaviour->*message)(other);
}

}  // namespace engine
