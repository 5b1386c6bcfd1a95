#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/ColliderProxy.h"

namespace engine {

class Behaviour;
class Collider;
struct LifeBlock;

/// Remembers which trigger pairs overlap and turns each step's overlaps into OnTriggerEnter, Stay and
/// Exit. Both colliders' objects get the message, every Behaviour on them, with the other collider.
/// Order: ended pairs first, then new and lasting pairs, each by (first, second) creation order.
///
/// Only those who want them hear of pairs. A collider is listening at a step when its object has a
/// behaviour that overrides a trigger message and wants them (Behaviour::WantsTriggerMessages), noted
/// for every collider before the step's overlap tests (NoteListening); a pair is tested and followed
/// only while one of its sides listens, and a pair that neither side listens to is forgotten without a
/// message. Each side of a followed pair takes part on its own: at each message the behaviours that want
/// them now get it, and a side with none of those drops out of the pair (no OnTriggerExit) and comes back
/// with OnTriggerEnter at the first step it listens again while the pair still overlaps. So a behaviour
/// that starts wanting hears Enter at the next step for what it already touches (Stay when another
/// behaviour of its object already hears that pair), and one that stops hears no Exit.
///
/// Any handler may take any collider out of the simulation or destroy any object, its own included:
/// a pair's messages stop once either collider is gone (or, for enter and stay, the pair has ended),
/// and the walk goes on over the pairs still inside.
/// Its buffers are kept from step to step, so a step whose pairs do not change allocates nothing.
/// Each collider keeps the list of its object's behaviours that take trigger messages, checked against
/// the object's components at every message (their number and last life block) instead of being
/// gathered anew. Nothing a message on its way refers to is freed before the outermost delivery ends.
class TriggerTracker {
public:
    /// Two overlapping colliders, `a` created before `b`.
    struct Pair {
        Collider* a;
        Collider* b;
    };

    /// Notes whether each collider listens at this trigger step (see above) and tells whether any does;
    /// called with every collider before the step's overlap tests, and what Update reads.
    bool NoteListening(const std::vector<Collider*>& colliders);
    /// Diffs this step's overlaps (any order, duplicates allowed) against the last step's. `current` holds
    /// every overlapping pair with a listening side; a pair missing from it has ended (OnTriggerExit) when
    /// one of its sides listens, and is forgotten without a message when neither does.
    void Update(const std::vector<Pair>& current);
    /// Sends OnTriggerExit for every pair the collider is in and forgets them: it leaves the simulation.
    /// It must be called before a collider that took part is deleted.
    void Remove(Collider& collider);
    /// Makes the collider's list of receivers now (it joins the simulation), so that its first messages
    /// find it made.
    void Prepare(Collider& collider);

private:
    using Key = std::pair<int64_t, int64_t>;
    /// Which sides of a pair a message is for: a handler may end a pair between its two sides.
    enum Sides : uint8_t { kNoSide = 0, kSideA = 1, kSideB = 2, kBothSides = 3 };
    struct Contact {
        Key key;
        Pair pair;
        uint8_t entered = kNoSide;  // the sides that got OnTriggerEnter
    };

    using Message = void (Behaviour::*)(Collider&);
    /// One pair's message on its way; it holds its own copy of the pair, whose entry may go meanwhile.
    /// The colliders' blocks outlive the delivery: a collider leaving hands shares of its block and its
    /// receivers' over to `retired_` (see Remove).
    struct Delivery {
        Pair pair;
        const LifeBlock* a;
        const LifeBlock* b;
        const Key* live;  // when set, delivered only while that pair is still inside (and noted there)
        Contact* contact;  // with `live`: its entry inside, as of `removals`
        uint64_t removals;
    };
    /// Counts the deliveries under way; when the outermost ends, the blocks kept meanwhile go.
    class DeliveryScope {
    public:
        explicit DeliveryScope(TriggerTracker& tracker) : tracker_(tracker) { ++tracker_.delivering_; }
        ~DeliveryScope() {
            if (--tracker_.delivering_ == 0) tracker_.retired_.clear();
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        TriggerTracker& tracker_;
    };

    static Key KeyOf(const Pair& pair);
    /// The pair inside with this key, or nullptr.
    Contact* Find(const Key& key);
    /// Sends `toA` and `toB` to the given sides; with `live` (whose entry inside is `contact`), only while
    /// that pair is still inside, and each side is noted there as entered before its handlers run, or as
    /// not entered when none of them wants the message.
    void Send(const Pair& pair, Message toA, Message toB, uint8_t sides, const Key* live, Contact* contact);
    void SendTo(Delivery& delivery, uint8_t side, Collider& target, Collider& other, Message message);
    static bool Wants(ColliderProxy::Receiver receiver);
    /// Whether one of the receivers wants trigger messages now: the side listens.
    static bool AnyWants(const std::vector<ColliderProxy::Receiver>& receivers);
    static void Call(ColliderProxy::Receiver receiver, Message message, Collider& other);
    /// Whether the delivery's colliders live and, with `live`, its pair is still inside; the pair's
    /// entry is looked up again only when pairs were removed since the last look.
    bool StillDue(Delivery& delivery);
    /// The behaviours on the collider's object that take trigger messages, their list made anew when the
    /// object's components changed since it was last made.
    static const std::vector<ColliderProxy::Receiver>& ReceiversOf(Collider& collider);
    /// Makes that list anew.
    static void ListReceivers(Collider& collider);

    std::vector<Contact> inside_;  // by key
    uint64_t removals_ = 0;        // bumped whenever pairs leave inside_ between updates
    std::vector<Contact> next_;
    std::vector<Contact> ended_;
    std::vector<Key> keys_;
    // Receivers of the messages being sent; a handler's own messages stack above its sender's.
    std::vector<ColliderProxy::Receiver> receivers_;
    int delivering_ = 0;
    std::vector<std::shared_ptr<LifeBlock>> retired_;
};

}  // namespace engine
