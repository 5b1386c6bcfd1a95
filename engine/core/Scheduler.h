#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
struct LifeBlock;
struct TimeState;

/// Delayed calls by name and routines of behaviours. Due entries run once per frame in due-time order
/// (ties in scheduling order); everything an owner scheduled dies with the owner.
///
/// Waiting entries are kept in running order (due time, then scheduling serial), so a frame takes what
/// is due from the front instead of sorting everything that waits, and merges what ran back in one pass
/// (entries that ran together mostly come due together again, after what already waits). The waiting
/// list holds each entry's key beside it, so ordering and merging read no entry; a frame touches only
/// the entries that run, and only once.
class Scheduler {
public:
    explicit Scheduler(const TimeState& time) : time_(time) {}

    /// Calls `method` on `owner` after `delay` seconds, then every `rate` seconds when it is not negative.
    void Invoke(Behaviour& owner, const std::string& name, void (Behaviour::*method)(), float delay, float rate);
    void CancelInvoke(const Behaviour& owner, const std::string* name);
    bool IsInvoking(const Behaviour& owner, const std::string* name) const;

    void StartCoroutine(Behaviour& owner, const std::string& name, Routine routine);
    void StopCoroutine(const Behaviour& owner, const std::string* name);

    /// Runs every entry due now that was scheduled before this call began.
    void RunDue();
    size_t size() const { return entries_.size(); }
    /// Called when a behaviour that owns entries is deleted: they end with it.
    void OwnerGone() {
        ownerGone_ = true;
        ++endings_;
    }

private:
    /// Laid out by use, a cache line at a time: what a frame reads of every entry it takes and places
    /// again comes first, then what running one reads, then the rest.
    struct alignas(64) Entry {
        /// A delayed call (once or repeating), a coroutine, or a Repeating routine (a call at a rhythm).
        enum class Kind : uint8_t { Call, Routine, Repeat };
        std::shared_ptr<LifeBlock> owner;
        double due = 0;
        int64_t readyFrame = 0;
        uint64_t serial = 0;
        Behaviour* ownerPtr = nullptr;
        size_t slot = 0;  // its place in entries_
        float rate = -1;  // repeat interval; negative: once
        Kind kind = Kind::Call;
        bool cancelled = false;
        bool queued = false;  // in queue_

        std::function<void()> call;              // a Repeating routine's action
        void (Behaviour::*method)() = nullptr;  // a delayed call's method, called on the owner

        std::string name;
        Routine routine;  // a coroutine
    };
    /// An entry's place in running order, kept beside it in the waiting list.
    struct Queued {
        double due;
        uint64_t serial;
        Entry* entry;
    };
    static Queued KeyOf(Entry& e) { return {e.due, e.serial, &e}; }

    /// A cleared entry from the spares, or a new one, filled in for `owner` and `name`.
    Entry& NewEntry(Behaviour& owner, const std::string& name);
    /// Whether an entry that has reached its time runs in this frame: scheduled before the run began
    /// (serial below `lastSerial`), placed for an earlier frame, and not waiting on a false condition.
    bool Ready(const Entry& e, uint64_t lastSerial) const;
    static bool Live(const Entry& e);
    bool Matches(const Entry& e, const Behaviour& owner, const std::string* name, bool routine) const;
    /// Places a suspended routine according to what it waits for; finished routines are cancelled.
    void Reschedule(Entry& e);
    /// Makes the entry wait `seconds` from now, and at least for the next frame.
    void WaitFromNow(Entry& e, float seconds) const;
    void End(Entry& e);
    void Run(Entry& e);
    /// Lets go of ended entries, when any entry may have ended since the last time.
    void Compact();
    /// Lets go of one ended entry: out of the waiting list, owner, call and routine frame dropped, into
    /// the spares. Its slot in entries_ is left to the caller.
    void Release(Entry& e);

    // The waiting entries in running order, from queueFront_ on.
    static bool RunsBefore(const Queued& a, const Queued& b);
    /// Takes every live entry whose time has come into due_, in running order.
    void TakeDue();
    /// Puts entries that run before everything waiting back at the front, in their order.
    void PutBackInFront(const std::vector<Queued>& entries);
    /// Merges entries (in any order) into the waiting ones.
    void Requeue(std::vector<Queued>& entries);
    void Enqueue(Entry& e);
    void Unqueue(Entry& e);

    const TimeState& time_;
    static constexpr size_t kEntriesPerBlock = 64;
    std::vector<std::unique_ptr<Entry[]>> blocks_;  // where every entry lives
    std::vector<Entry*> entries_;                   // the scheduled ones
    std::vector<Entry*> spare_;  // finished or never used, cleared, kept for reuse
    std::vector<Queued> queue_;  // entries waiting for their time, in running order from queueFront_
    size_t queueFront_ = 0;      // the slots before it are left over; dropped once they are half the vector
    std::vector<Entry*> due_;      // this run's entries, in the order they run
    std::vector<Queued> ran_;      // those that ran, with their next keys
    std::vector<Queued> notYet_;   // reached their time but wait for a later frame or a condition
    std::vector<Entry*> ended_;    // cancelled or finished since the last Compact
    uint64_t nextSerial_ = 1;
    uint64_t endings_ = 0;    // bumped whenever an entry ends or an owner dies
    bool ownerGone_ = false;  // an owner died since the last Compact: its entries must be looked for
};

}  // namespace engine
