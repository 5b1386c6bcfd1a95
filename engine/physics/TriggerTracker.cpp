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
        next.emplace(key, Contact{pair, old != inside_.end() && old->second.entered});
    }
    std::vector<Pair> ended;
    for (const auto& [key, contact] : inside_)
        if (contact.entered && !next.contains(key)) ended.push_back(contact.pair);
    inside_ = std::move(next);

    for (const Pair& pair : ended) Send(pair, &Behaviour::OnTriggerExit, nullptr);
    std::vector<Key> keys;
    for (const auto& entry : inside_) keys.push_back(entry.first);
    // Handlers may remove colliders (and so pairs) while this runs: look each pair up again.
    for (const Key& key : keys) {
        const auto it = inside_.find(key);
        if (it == inside_.end()) continue;
        const bool entering = !it->second.entered;
        it->second.entered = true;
        Send(it->second.pair, entering ? &Behaviour::OnTriggerEnter : &Behaviour::OnTriggerStay, &key);
    }
}

void TriggerTracker::Remove(const Collider& collider) {
    const int64_t id = collider.GetInstanceID();
    std::vector<Pair> ended;
    for (auto it = inside_.begin(); it != inside_.end();) {
        if (it->first.first != id && it->first.second != id) {
            ++it;
            continue;
        }
        if (it->second.entered) ended.push_back(it->second.pair);
        it = inside_.erase(it);
    }
    for (const Pair& pair : ended) Send(pair, &Behaviour::OnTriggerExit, nullptr);
}

void TriggerTracker::Send(const Pair& pair, void (Behaviour::*message)(Collider&), const Key* live) {
    SendTo(*pair.a, *pair.b, message, live);
    SendTo(*pair.b, *pair.a, message, live);
}

void TriggerTracker::SendTo(Collider& target, Collider& other, void (Behaviour::*message)(Collider&), const Key* live) {
    // Only behaviours whose type overrides a trigger message get one.
    std::vector<std::shared_ptr<LifeBlock>> receivers;
    for (const auto& c : target.gameObject()->components())
        if (Behaviour* b = c->AsBehaviour(); b && (b->stepMask() & StepTrigger)) receivers.push_back(c->Life());
    for (const auto& life : receivers) {
        if (live && !inside_.contains(*live)) return;
        if (life->target) (static_cast<Component*>(life->target)->AsBehaviour()->*message)(other);
    }
}

}  // namespace engine
