#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/TimeState.h"

namespace engine {

Scheduler::Entry& Scheduler::NewEntry(Behaviour& owner, const std::string& name) {
    if (spare_.empty()) {
        // Made a block at a time, so a match whose effects and sounds pile up reaches the heap rarely.
        blocks_.push_back(std::make_unique<Entry[]>(kEntriesPerBlock));
        for (size_t i = kEntriesPerBlock; i-- > 0;) spare_.push_back(&blocks_.back()[i]);
    }
    Entry* e = spare_.back();
    spare_.pop_back();
    e->owner = owner.Life();
    e->ownerPtr = &owner;
    ++owner.scheduledEntries_;
    e->name = name;  // into the capacity the entry's last name left
    e->due = 0;
    e->readyFrame = 0;
    e->serial = nextSerial_++;
    e->rate = -1;
    e->method = nullptr;
    e->kind = Entry::Kind::Call;
    e->cancelled = false;
    e->queued = false;
    e->slot = entries_.size();
    return *entries_.emplace_back(e);
}

void Scheduler::Invoke(Behaviour& owner, const std::string& name, void (Behaviour::*method)(), float delay, float rate) {
    Entry& e = NewEntry(owner, name);
    e.due = time_.time + std::max(0.0f, delay);
    e.readyFrame = time_.frameCount;
    e.method = method;
    e.rate = rate;
    Enqueue(e);
}

bool Scheduler::Matches(const Entry& e, const Behaviour& owner, const std::string* name, bool routine) const {
    return !e.cancelled && (e.kind != Entry::Kind::Call) == routine && e.ownerPtr == &owner && e.owner->target &&
           (!name || e.name == *name);
}

void Scheduler::CancelInvoke(const Behaviour& owner, const std::string* name) {
    for (auto& e : entries_)
        if (Matches(*e, owner, name, false)) End(*e);
}

bool Scheduler::IsInvoking(const Behaviour& owner, const std::string* name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return Matches(*e, owner, name, false); });
}

void Scheduler::StartCoroutine(Behaviour& owner, const std::string& name, Routine routine) {
    Entry& entry = NewEntry(owner, name);
    // Runs to the first wait at once; the entry may be cancelled meanwhile (StopCoroutine from inside).
    if (routine.repeats()) {
        Routine::Repeat repeat = routine.TakeRepeat();
        entry.kind = Entry::Kind::Repeat;
        entry.rate = repeat.seconds;
        entry.call = std::move(repeat.action);
        entry.call();
        if (entry.cancelled) return;
        WaitFromNow(entry, entry.rate);
    } else {
        entry.kind = Entry::Kind::Routine;
        entry.routine = std::move(routine);
        entry.routine.Resume();
        if (entry.cancelled) return;
        Reschedule(entry);
        if (entry.cancelled) return;
    }
    Enqueue(entry);
}

void Scheduler::StopCoroutine(const Behaviour& owner, const std::string* name) {
    for (auto& e : entries_)
        if (Matches(*e, owner, name, true)) End(*e);
}

void Scheduler::End(Entry& e) {
    if (e.cancelled) return;
    e.cancelled = true;
    ++endings_;
    ended_.push_back(&e);
}

void Scheduler::Reschedule(Entry& e) {
    if (e.routine.done()) return End(e);
    const Routine::Wait& w = e.routine.wait();
    WaitFromNow(e, w.kind == Routine::Wait::Kind::Seconds ? w.seconds : 0.0f);
}

void Scheduler::WaitFromNow(Entry& e, float seconds) const {
    e.readyFrame = time_.frameCount + 1;
    e.due = time_.time + std::max(0.0f, seconds);
}

bool Scheduler::Live(const Entry& e) { return !e.cancelled && e.owner->target; }

bool Scheduler::Ready(const Entry& e, uint64_t lastSerial) const {
    if (e.serial >= lastSerial || e.readyFrame > time_.frameCount) return false;
    if (e.kind == Entry::Kind::Routine && e.routine.wait().kind == Routine::Wait::Kind::Until) return e.routine.wait().until();
    return true;
}

void Scheduler::Run(Entry& e) {
    switch (e.kind) {
        case Entry::Kind::Routine:
            e.routine.Resume();
            if (!e.cancelled) Reschedule(e);
            return;
        case Entry::Kind::Repeat:
            e.call();
            if (!e.cancelled) WaitFromNow(e, e.rate);
            return;
        case Entry::Kind::Call:
            if (e.rate >= 0) {
                e.due += std::max(e.rate, 1e-6f);
                e.readyFrame = time_.frameCount + 1;
            } else {
                End(e);
            }
            (e.ownerPtr->*e.method)();
    }
}

void Scheduler::RunDue() {
    const uint64_t lastSerial = nextSerial_;
    // While nothing ends, every entry taken stays live: the checks below are skipped.
    const uint64_t endings = endings_;
    TakeDue();
    // Whether an entry may run yet is asked of each before any runs; those that may not keep their place.
    notYet_.clear();
    std::erase_if(due_, [&](Entry* e) {
        if (Ready(*e, lastSerial)) return false;
        notYet_.push_back(KeyOf(*e));
        return true;
    });
    PutBackInFront(notYet_);
    ran_.clear();
    for (Entry* e : due_) {
        if (endings_ != endings && !Live(*e)) continue;
        Run(*e);
        // Its next key is taken while the entry is at hand; it goes back to waiting below.
        e->queued = true;
        ran_.push_back(KeyOf(*e));
    }
    // Entries live until here, after the whole run: a call may cancel its own entry or schedule others
    // and still finish on a live object.
    if (endings_ != endings)
        std::erase_if(ran_, [](const Queued& q) {
            if (Live(*q.entry)) return false;
            q.entry->queued = false;
            return true;
        });
    Requeue(ran_);
    Compact();
}

void Scheduler::Release(Entry& e) {
    if (e.queued) Unqueue(e);
    if (e.owner->target) --e.ownerPtr->scheduledEntries_;
    e.owner.reset();
    e.call = nullptr;
    e.routine = Routine();
    spare_.push_back(&e);
}

void Scheduler::Compact() {
    // Finished entries let go of their owner, call and routine frame, and wait in the spares: a behaviour
    // that schedules something every frame does not reach the heap for it.
    if (ownerGone_) {
        // Whose entries died with their owner is not known: every entry is looked at.
        ownerGone_ = false;
        ended_.clear();
        size_t kept = 0;
        for (Entry* e : entries_) {
            if (!Live(*e)) {
                Release(*e);
                continue;
            }
            e->slot = kept;
            entries_[kept++] = e;
        }
        entries_.resize(kept);
        return;
    }
    for (Entry* e : ended_) {
        Release(*e);
        Entry* last = entries_.back();
        last->slot = e->slot;
        entries_[e->slot] = last;
        entries_.pop_back();
    }
    ended_.clear();
}

bool Scheduler::RunsBefore(const Queued& a, const Queued& b) {
    return a.due != b.due ? a.due < b.due : a.serial < b.serial;  // serials are unique
}

void Scheduler::TakeDue() {
    // A microsecond of slack absorbs the rounding of summed float frame times (0.1 + 0.3 vs 4 x 0.1).
    constexpr double kSlack = 1e-6;
    const double now = time_.time + kSlack;
    due_.clear();
    for (; queueFront_ < queue_.size() && queue_[queueFront_].due <= now; ++queueFront_) {
        Entry* e = queue_[queueFront_].entry;
        e->queued = false;
        if (Live(*e)) due_.push_back(e);
    }
    if (queueFront_ * 2 >= queue_.size()) {
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(queueFront_));
        queueFront_ = 0;
    }
}

void Scheduler::PutBackInFront(const std::vector<Queued>& entries) {
    if (entries.size() > queueFront_) {
        queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(queueFront_), entries.size() - queueFront_, Queued{});
        queueFront_ = entries.size();
    }
    queueFront_ -= entries.size();
    std::copy(entries.begin(), entries.end(), queue_.begin() + static_cast<std::ptrdiff_t>(queueFront_));
    for (const Queued& q : entries) q.entry->queued = true;
}

void Scheduler::Requeue(std::vector<Queued>& entries) {
    if (!std::is_sorted(entries.begin(), entries.end(), RunsBefore)) std::sort(entries.begin(), entries.end(), RunsBefore);
    // Merged from the back: only the waiting entries that run after the first of these move.
    size_t waiting = queue_.size();
    size_t from = entries.size();
    queue_.resize(queue_.size() + entries.size());
    size_t to = queue_.size();
    // The entries are marked queued already.
    while (from > 0) {
        const Queued& next = entries[from - 1];
        if (waiting > queueFront_ && RunsBefore(next, queue_[waiting - 1])) {
            queue_[--to] = queue_[--waiting];
        } else {
            queue_[--to] = next;
            --from;
        }
    }
}

void Scheduler::Enqueue(Entry& e) {
    e.queued = true;
    const auto from = queue_.begin() + static_cast<std::ptrdiff_t>(queueFront_);
    const Queued key = KeyOf(e);
    queue_.insert(std::upper_bound(from, queue_.end(), key, RunsBefore), key);
}

void Scheduler::Unqueue(Entry& e) {
    // Keys are unique, so the first entry not running before it is the entry itself.
    const auto from = queue_.begin() + static_cast<std::ptrdiff_t>(queueFront_);
    queue_.erase(std::lower_bound(from, queue_.end(), KeyOf(e), RunsBefore));
    e.queued = false;
}

}  // namespace engine
