#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

/// A listener object that can tell whether it is still alive; the event drops it once its token expires.
/// The token only reports the listener's death: the event holds no share of it during a call.
template <class T>
concept HasLifeToken = requires(const T& obj) {
    { obj.LifeToken() } -> std::same_as<std::weak_ptr<const void>>;
};

/// A multicast event: listeners are called in the order added, and may add, remove or raise
/// while the event is being raised. Removal during a raise only marks the entry; entries are
/// compacted once the outermost raise ends, so nothing a running raise still visits is freed.
template <class... Args>
class Event {
public:
    using Handle = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    template <class T>
    void AddListener(T* obj, void (T::*method)(Args...)) {
        Entry& entry = Append([obj, method](Args... args) { (obj->*method)(std::forward<Args>(args)...); });
        entry.target = obj;
        entry.method = method;
        if constexpr (HasLifeToken<T>) entry.lifeToken = obj->LifeToken();
    }

    /// Removes the most recently added live listener with this object and method; no-op if none.
    template <class T>
    void RemoveListener(T* obj, void (T::*method)(Args...)) {
        const auto matches = [&](const Entry& e) {
            const auto* stored = std::any_cast<decltype(method)>(&e.method);
            return !e.removed && e.target == obj && stored && *stored == method;
        };
        const auto found = std::find_if(entries_.rbegin(), entries_.rend(), matches);
        if (found != entries_.rend()) Erase(std::prev(found.base()));
    }

    Handle AddListener(std::function<void(Args...)> fn) { return Append(std::move(fn)).handle; }

    void RemoveListener(Handle h) {
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [h](const Entry& e) { return !e.removed && e.handle == h; });
        if (found != entries_.end()) Erase(found);
    }

    void RemoveAllListeners() {
        if (raiseDepth_ == 0) {
            entries_.clear();
            return;
        }
        for (Entry& e : entries_) MarkRemoved(e);
    }

    /// Calls the listeners present when the raise starts; later additions wait for the next raise.
    void Invoke(Args... args) {
        if (entries_.empty()) return;  // the common case for per-step events nobody listens to
        RaiseScope scope(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) Call(entries_[i], args...);
    }

    /// Whether a raise now would call anyone: ListenerCount() > 0, without counting them all.
    bool HasListeners() const {
        if (entries_.empty()) return false;  // the common case, asked of per-step events
        return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.IsLive(); });
    }

    std::size_t ListenerCount() const {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                      [](const Entry& e) { return e.IsLive(); }));
    }

private:
    struct Entry {
        std::function<void(Args...)> fn;
        Handle handle = 0;
        const void* target = nullptr;  // listener object, for removal by identity
        std::any method;               // member function pointer, for removal by identity
        std::optional<std::weak_ptr<const void>> lifeToken;
        bool removed = false;

        bool IsLive() const { return !removed && !(lifeToken && lifeToken->expired()); }
    };

    /// Counts nested raises; compacts when the outermost one ends, also when a listener throws.
    class RaiseScope {
    public:
        explicit RaiseScope(Event& event) : event_(event) { ++event_.raiseDepth_; }
        ~RaiseScope() {
            if (--event_.raiseDepth_ == 0 && event_.needsCompaction_) event_.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        Event& event_;
    };

    Entry& Append(std::function<void(Args...)> fn) {
        Entry& entry = entries_.emplace_back();
        entry.fn = std::move(fn);
        entry.handle = nextHandle_++;
        return entry;
    }

    void Call(Entry& entry, Args&... args) {
        if (entry.removed) return;
        // Only whether the listener still lives is asked (a plain read, unlike taking a share of the
        // token): the event never keeps a listener alive, a listener gone before its turn is skipped.
        if (entry.lifeToken && entry.lifeToken->expired()) {
            MarkRemoved(entry);
            return;
        }
        entry.fn(args...);
    }

    void Erase(typename std::deque<Entry>::iterator it) {
        if (raiseDepth_ == 0) {
            entries_.erase(it);
            return;
        }
        MarkRemoved(*it);
    }

    void MarkRemoved(Entry& entry) {
        entry.removed = true;
        needsCompaction_ = true;
    }

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        needsCompaction_ = false;
    }

    // A deque keeps references to entries valid while listeners append during a raise.
    std::deque<Entry> entries_;
    Handle nextHandle_ = 1;
    int raiseDepth_ = 0;
    bool needsCompaction_ = false;
};

/// A static event shared by all instances of a type.
template <class... Args>
using Multicast = Event<Args...>;

}  // namespace engine
