#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"

namespace engine {

TriggerTracker::Key TriggerTracker::KeyOf(const Pair& pair) {
    return {pair.a->GetInstanceID(), pair.b->GetInstanceID()};
}

void TriggerTracker::Update(std::vector<Pair> current) {
    std::map<Key, Contact> next;
    for (const Pair& pair : current) {
        const Key key = KeyOf(pair);
        const auto old = inside_.find(key);
        next.emplace(key, Contact{pair, old != inside_.end() ? old->second.entered : uint8_t{kNoSide}});
    }
    std::vector<Contact> ended;
    for (const auto& [key, contact] : inside_)
        if (contact.entered && !next.contains(key)) ended.push_back(contact);
    inside_ = std::move(next);

    for (const Contact& contact : ended) Send(contact.pair, &Behaviour::OnTriggerExit, nullptr, contact.entered);
    std::vector<Key> keys;
    for (const auto& entry : inside_) keys.push_back(entry.first);
    // Handlers may remove colliders (and so pairs) while this runs: look each pair up again.
    for (const Key& key : keys) {
        const auto it = inside_.find(key);
        if (it == inside_.end()) continue;
        const uint8_t entering = kBothSides & ~it->second.entered;
        if (entering) Send(it->second.pair, &Behaviour::OnTriggerEnter, &key, entering);
        else Send(it->second.pair, &Behaviour::OnTriggerStay, &key, kBothSides);
    }
}

void TriggerTracker::Remove(const Collider& collider) {
    const int64_t id = collider.GetInstanceID();
    std::vector<Contact> ended;
    for (auto it = inside_.begin(); it != inside_.end();) {
        if (it->first.first != id && it->first.second != id) {
            ++it;
            continue;
        }
        if (it->second.entered) ended.push_back(it->second);
        it = inside_.erase(it);
    }
    for (const Contact& contact : ended) Send(contact.pair, &Behaviour::OnTriggerExit, nullptr, contact.entered);
}

void TriggerTracker::Send(const Pair& pair, Message message, const Key* live, uint8_t sides) {
    const Delivery delivery{pair, pair.a->Life(), pair.b->Life(), live};
    if (sides & kSideA) SendTo(delivery, kSideA, *delivery.pair.a, *delivery.pair.b, message);
    if (sides & kSideB) SendTo(delivery, kSideB, *delivery.pair.b, *delivery.pair.a, message);
}

bool TriggerTracker::StillDue(const Delivery& delivery) const {
    return delivery.a->target && delivery.b->target && (!delivery.live || inside_.contains(*delivery.live));
}

void TriggerTracker::SendTo(const Delivery& delivery, uint8_t side, Collider& target, Collider& other, Message message) {
    if (!StillDue(delivery)) return;
    if (delivery.live) inside_.find(*delivery.live)->second.entered |= side;
    // Only behaviours whose type overrides a trigger message get one.
    std::vector<std::shared_ptr<LifeBlock>> receivers;
    for (const auto& c : target.gameObject()->components())
        if (Behaviour* b = c->AsBehaviour(); b && (b->stepMask() & StepTrigger)) receivers.push_back(c->Life());
    for (const auto& life : receivers) {
        if (!StillDue(delivery)) return;
        if (life->target) (static_cast<Component*>(life->target)->AsBehaviour()->*message)(other);
    }
}

}  // namespace engine
