#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Collider;

/// Remembers which trigger pairs overlap and turns each step's overlaps into OnTriggerEnter, Stay and
/// Exit. Both colliders' objects get the message, every Behaviour on them, with the other collider.
/// Order: ended pairs first, then new and lasting pairs, each by (first, second) creation order.
class TriggerTracker {
public:
    /// Two overlapping colliders, `a` created before `b`.
    struct Pair {
        Collider* a;
        Collider* b;
    };

    /// Diffs this step's overlaps (any order, duplicates allowed) against the last step's.
    void Update(std::vector<Pair> current);
    /// Sends OnTriggerExit for every pair the collider is in and forgets them: it leaves the simulation.
    void Remove(const Collider& collider);

private:
    using Key = std::pair<int64_t, int64_t>;
    struct Contact {
        Pair pair;
        bool entered = false;  // OnTriggerEnter was sent
    };

    static Key KeyOf(const Pair& pair);
    /// Sends `message` to both sides; with `live`, only while that pair is still inside.
    void Send(const Pair& pair, void (Behaviour::*message)(Collider&), const Key* live);
    void SendTo(Collider& target, Collider& other, void (Behaviour::*message)(Collider&), const Key* live);

    std::map<Key, Contact> inside_;
};

}  // namespace engine
