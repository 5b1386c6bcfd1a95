#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class LogCaptureSink;

/// Collects, while alive, every line logged through engine::Log (all levels), for tests to inspect.
/// Captures may nest; each sees the lines logged during its own life.
class LogCapture {
public:
    using Level = LogLevel;
    struct Entry {
        Level level;
        std::string text;
        bool operator==(const Entry&) const = default;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    std::vector<std::string> Lines() const;
    /// True when some line equals `text` exactly.
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    /// Number of lines equal to `text`.
    size_t Count(std::string_view text) const;
    void Clear() { entries_.clear(); }

private:
    friend class LogCaptureSink;

    void Record(Level level, std::string text) { entries_.push_back({level, std::move(text)}); }

    std::vector<Entry> entries_;
};

}  // namespace engine
