/*
 * Ties a capture's registration with the log to its own lifetime, and answers queries by scanning
 * the recorded entries.
 */
#include "engine/core/LogCapture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture() { Log::Attach(*this); }

LogCapture::~LogCapture() { Log::Detach(*this); }

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(entries_.size());
    for (const Entry& entry : entries_) lines.push_back(entry.text);
    return lines;
}

// Compares whole lines and ignores the level: after "a", "ab", "a", Count("a") is 2.
size_t LogCapture::Count(std::string_view text) const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [text](const Entry& entry) { return entry.text == text; }));
}

}  // namespace engine
