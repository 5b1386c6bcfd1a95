/*
 * Packs level and advert facts into named parameters and reports each event through the engine's
 * analytics client. Level events are also written to the log from the same list, while advert
 * events go to the client alone. ValueText shapes values for the log; the client gets them with
 * their types kept.
 */
#include "game/services/EventsManager.h"

#include <sstream>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsClient.h"

namespace Orbel::Analytics {

namespace {
std::string ValueText(const engine::AnalyticsValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    if (const int64_t* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    std::ostringstream number;
    // A double is what remains after the three tests above. The stream's default precision keeps
    // six significant digits, so 0.1234567 is logged as 0.123457.
    number << std::get<double>(value);
    return number.str();
}
}  // namespace

EventsManager& EventsManager::Instance() {
    if (!instance) instance = std::make_unique<EventsManager>();
    return *instance;
}

void EventsManager::SendLevelStart(int32_t level_number, const std::string& level_name, int32_t level_count, int32_t level_loop,
                                   bool level_random, const std::string& level_diff) {
    // LevelParams takes level_diff before level_loop and level_random, unlike this method.
    // Swapping the last two would still compile, since bool and int32_t convert to each other.
    const Params params = LevelParams(level_number, level_name, level_count, level_diff, level_loop, level_random);
    LogEvent(params);
    Send("level_start", params);
}

void EventsManager::SendLevelFinish(int32_t level_number, const std::string& level_name, int32_t level_count, int32_t level_loop,
                                    const std::string& level_result, int32_t time, int32_t progress, bool level_random,
                                    const std::string& level_diff) {
    Params params = LevelParams(level_number, level_name, level_count, level_diff, level_loop, level_random);
    params.insert(params.end(), {{"result", level_result}, {"time", time}, {"progress", progress}});
    LogEvent(params);
    Send("level_finish", params);
}

void EventsManager::SendAdsAvaliable(const std::string& ad_type, const std::string& placement, const std::string& available,
                                     bool connection) {
    // The availability text travels under the "result" key, which the other two advert events use
    // for their own result.
    Send("video_ads_available", AdsParams(ad_type, placement, available, connection));
}

void EventsManager::SendAdsStart(const std::string& ad_type, const std::string& placement, bool connection, const std::string& result) {
    Send("video_ads_started", AdsParams(ad_type, placement, result, connection));
}

void EventsManager::SendAdsWatch(const std::string& ad_type, const std::string& placement, bool connection, const std::string& result) {
    Send("video_ads_watch", AdsParams(ad_type, placement, result, connection));
}

EventsManager::Params EventsManager::LevelParams(int32_t level_number, const std::string& level_name, int32_t level_count,
                                                 const std::string& level_diff, int32_t level_loop, bool level_random) {
    return {{"level_number", level_number}, {"level_name", level_name}, {"level_count", level_count},
            {"level_diff", level_diff},     {"level_loop", level_loop},     {"level_random", level_random}};
}

EventsManager::Params EventsManager::AdsParams(const std::string& ad_type, const std::string& placement, const std::string& result,
                                               bool connection) {
    return {{"ad_type", ad_type}, {"placement", placement}, {"result", result}, {"connection", connection}};
}

void EventsManager::LogEvent(const Params& params) {
    std::string line = "SendEvent: ";
    // Key and value are joined without a separator, so a level_number of 3 appears as
    // "level_number3".
    for (const auto& [key, value] : params) line += " " + key + ValueText(value);
    // The line is passed as an argument and not as the format, so braces in a level name are
    // printed as they stand.
    engine::Log::Info("{}", line);
}

void EventsManager::Send(const std::string& name, const Params& params) {
    // The client is looked up for each event, so no reference outlives a change of the current
    // context.
    engine::AnalyticsClient& client = engine::EngineContext::Current().Get<engine::AnalyticsClient>();
    client.ReportEvent(name, params);
    // The flush comes after the report so that it covers the event just added.
    client.SendEventsBuffer();
}

}  // namespace Orbel::Analytics
