#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/AnalyticsParams.h"

namespace engine {

/// Stand-in for a mobile analytics SDK: events are buffered, and each send appends them as compact JSON
/// lines, {"event":name,"params":{...}}, to <dataDir>/analytics.jsonl (":memory:" writes nothing).
/// Only what is not sent yet is held: a failed write logs a warning and keeps the events buffered for
/// the next send; sent lines are let go.
class AnalyticsClient {
public:
    explicit AnalyticsClient(const std::string& dataDir);

    void ReportEvent(const std::string& name, const AnalyticsParams& params);
    void SendEventsBuffer();

    /// Raised with each line once it is sent, in order.
    Event<const std::string&> LineSent;
    size_t BufferedCount() const { return buffered_.size(); }

private:
    bool AppendToOutbox() const;

    std::string outboxPath_;  // empty when nothing is kept on disk
    std::vector<std::string> buffered_;
};

}  // namespace engine
