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
class Scheduler {
public:
    explicit Scheduler(const TimeState& time) : time_(time) {}

    void Invoke(Behaviour& owner, const std::string& name, std::function<void()> call, float delay, float rate);
    void CancelInvoke(const Behaviour& owner, const std::string* name);
    bool IsInvoking(const Behaviour& owner, const std::string* name) const;

    void StartCoroutine(Behaviour& owner, const std::string& name, Routine routine);
    void StopCoroutine(const Behaviour& owner, const std::string* name);

    /// Runs every entry due now that was scheduled before this call began.
    void RunDue();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::shared_ptr<LifeBlock> owner;
        const Behaviour* ownerPtr = nullptr;
        std::string name;
        double due = 0;
        int64_t readyFrame = 0;
        uint64_t serial = 0;
        std::function<void()> call;  // delayed call
        float rate = -1;             // repeat interval; negative: once
        Routine routine;             // or a routine
        bool isRoutine = false;
        bool cancelled = false;
    };

    /// A cleared entry from the spares, or a new one, filled in for `owner` and `name`.
    Entry& NewEntry(Behaviour& owner, const std::string& name);
    bool Due(const Entry& e) const;
    bool Matches(const Entry& e, const Behaviour& owner, const std::string* name, bool routine) const;
    /// Places a suspended routine according to what it waits for; finished routines are cancelled.
    void Reschedule(Entry& e);
    void Run(Entry& e);
    void Compact();

    const TimeState& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> spare_;  // finished entries, cleared, kept for reuse
    std::vector<Entry*> due_;
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
