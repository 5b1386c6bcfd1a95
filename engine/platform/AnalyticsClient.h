#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// Stand-in for a mobile analytics SDK: events are buffered, and each send appends them as compact JSON
/// lines, {"event":name,"params":{...}}, to <dataDir>/analytics.jsonl (":memory:" writes nothing).
/// A failed write logs a warning and keeps the events buffered for the next send.
class AnalyticsClient {
public:
    explicit AnalyticsClient(const std::string& dataDir);

    void ReportEvent(const std::string& name, const nlohmann::ordered_json& params);
    void SendEventsBuffer();

    /// Every line this client has sent, in order.
    const std::vector<std::string>& SentLines() const { return sent_; }
    size_t BufferedCount() const { return buffered_.size(); }

private:
    bool AppendToOutbox() const;

    std::string outboxPath_;  // empty when nothing is kept on disk
    std::vector<std::string> buffered_;
    std::vector<std::string> sent_;
};

}  // namespace engine
