#include "engine/platform/AnalyticsClient.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

AnalyticsClient::AnalyticsClient(const std::string& dataDir)
    : outboxPath_(dataDir == ":memory:" ? std::string() : (std::filesystem::path(dataDir) / "analytics.jsonl").string()) {}

void AnalyticsClient::ReportEvent(const std::string& name, const AnalyticsParams& params) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) std::visit([&, &key = key](const auto& v) { values[key] = v; }, value);
    const nlohmann::ordered_json event{{"event", name}, {"params", values}};
    // Invalid UTF-8 in a name or value is replaced rather than thrown: reporting must not fail the game.
    buffered_.push_back(event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void AnalyticsClient::SendEventsBuffer() {
    if (buffered_.empty()) return;
    if (!outboxPath_.empty() && !AppendToOutbox()) {
        Log::Warning("Analytics: cannot write {} events to {}; they stay buffered", buffered_.size(), outboxPath_);
        return;
    }
    std::vector<std::string> sent;
    sent.swap(buffered_);  // a listener that reports an event finds an empty buffer, not this batch
    for (const std::string& line : sent) LineSent.Invoke(line);
}

bool AnalyticsClient::AppendToOutbox() const {
    std::error_code ignored;  // a missing directory that cannot be made shows up as the open failing
    std::filesystem::create_directories(std::filesystem::path(outboxPath_).parent_path(), ignored);
    std::ofstream out(outboxPath_, std::ios::app | std::ios::binary);
    for (const std::string& line : buffered_) out << line << '\n';
    out.close();
    return !out.fail();
}

}  // namespace engine
