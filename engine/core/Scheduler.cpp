#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/TimeState.h"

namespace engine {

Scheduler::Entry& Scheduler::NewEntry(Behaviour& owner, const std::string& name) {
    std::unique_ptr<Entry> e;
    if (spare_.empty()) {
        e = std::make_unique<Entry>();
    } else {
        e = std::move(spare_.back());
        spare_.pop_back();
    }
    e->owner = owner.Life();
    e->ownerPtr = &owner;
    e->name = name;  // into the capacity the entry's last name left
    e->due = 0;
    e->readyFrame = 0;
    e->serial = nextSerial_++;
    e->rate = -1;
    e->isRoutine = false;
    e->cancelled = false;
    return *entries_.emplace_back(std::move(e));
}

void Scheduler::Invoke(Behaviour& owner, const std::string& name, std::function<void()> call, float delay, float rate) {
    Entry& e = NewEntry(owner, name);
    e.due = time_.time + std::max(0.0f, delay);
    e.readyFrame = time_.frameCount;
    e.call = std::move(call);
    e.rate = rate;
}

bool Scheduler::Matches(const Entry& e, const Behaviour& owner, const std::string* name, bool routine) const {
    return !e.cancelled && e.isRoutine == routine && e.ownerPtr == &owner && e.owner->target && (!name || e.name == *name);
}

void Scheduler::CancelInvoke(const Behaviour& owner, const std::string* name) {
    for (auto& e : entries_)
        if (Matches(*e, owner, name, false)) e->cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour& owner, const std::string* name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return Matches(*e, owner, name, false); });
}

void Scheduler::StartCoroutine(Behaviour& owner, const std::string& name, Routine routine) {
    Entry& entry = NewEntry(owner, name);
    entry.isRoutine = true;
    entry.routine = std::move(routine);
    // Runs to the first wait at once; the entry may be cancelled meanwhile (StopCoroutine from inside).
    entry.routine.Resume();
    Reschedule(entry);
}

void Scheduler::StopCoroutine(const Behaviour& owner, const std::string* name) {
    for (auto& e : entries_)
        if (Matches(*e, owner, name, true)) e->cancelled = true;
}

void Scheduler::Reschedule(Entry& e) {
    if (e.routine.done()) {
        e.cancelled = true;
        return;
    }
    const Routine::Wait& w = e.routine.wait();
    e.readyFrame = time_.frameCount + 1;
    e.due = time_.time + (w.kind == Routine::Wait::Kind::Seconds ? std::max(0.0f, w.seconds) : 0.0f);
}

bool Scheduler::Due(const Entry& e) const {
    // A microsecond of slack absorbs the rounding of summed float frame times (0.1 + 0.3 vs 4 x 0.1).
    constexpr double kSlack = 1e-6;
    if (e.cancelled || !e.owner->target || e.readyFrame > time_.frameCount || e.due > time_.time + kSlack) return false;
    if (e.isRoutine && e.routine.wait().kind == Routine::Wait::Kind::Until) return e.routine.wait().until();
    return true;
}

void Scheduler::Run(Entry& e) {
    if (e.isRoutine) {
        e.routine.Resume();
        if (!e.cancelled) Reschedule(e);
        return;
    }
    if (e.rate >= 0) {
        e.due += std::max(e.rate, 1e-6f);
        e.readyFrame = time_.frameCount + 1;
    } else {
        e.cancelled = true;
    }
    // Entries live until Compact, after the whole run: the call may cancel its own entry or schedule
    // others and still finish on a live object.
    e.call();
}

void Scheduler::RunDue() {
    const uint64_t lastSerial = nextSerial_;
    std::vector<Entry*>& due = due_;  // kept from frame to frame; nothing here runs RunDue again
    due.clear();
    for (auto& e : entries_)
        if (e->serial < lastSerial && Due(*e)) due.push_back(e.get());
    std::sort(due.begin(), due.end(), [](const Entry* a, const Entry* b) {  // serials are unique
        return a->due != b->due ? a->due < b->due : a->serial < b->serial;
    });
    for (Entry* e : due)
        if (!e->cancelled && e->owner->target) Run(*e);
    Compact();
}

void Scheduler::Compact() {
    // Finished entries let go of their owner, call and routine frame, and wait in the spares: a behaviour
    // that schedules something every frame does not reach the heap for it.
    for (std::unique_ptr<Entry>& e : entries_) {
        if (!e->cancelled && e->owner->target) continue;
        e->owner.reset();
        e->call = nullptr;
        e->routine = Routine();
        spare_.push_back(std::move(e));
    }
    std::erase(entries_, nullptr);
}

}  // namespace engine
