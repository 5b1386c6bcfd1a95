#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/AnalyticsParams.h"

namespace Orbel::Analytics {

/// Process-wide sender of the analytics events: each operation builds the event's parameter map, hands
/// it to the engine's analytics client and has the client send its buffer at once.
class EventsManager {
public:
    /// Values of "ad_type".
    struct AdsType {
        static constexpr const char* inter = "interstitial";
        static constexpr const char* rewarded = "rewarded";
    };
    /// Values of the availability result.
    struct Available {
        static constexpr const char* success = "success";
        static constexpr const char* not_available = "not_available";
    };

    static EventsManager& Instance();

    void SendLevelStart(int32_t level_number, const std::string& level_name, int32_t level_count, int32_t level_loop,
                        bool level_random, const std::string& level_diff);
    void SendLevelFinish(int32_t level_number, const std::string& level_name, int32_t level_count, int32_t level_loop,
                         const std::string& level_result, int32_t time, int32_t progress, bool level_random,
                         const std::string& level_diff);
    void SendAdsAvaliable(const std::string& ad_type, const std::string& placement, const std::string& available, bool connection);
    void SendAdsStart(const std::string& ad_type, const std::string& placement, bool connection, const std::string& result);
    void SendAdsWatch(const std::string& ad_type, const std::string& placement, bool connection, const std::string& result);

private:
    using Params = engine::AnalyticsParams;

    static Params LevelParams(int32_t level_number, const std::string& level_name, int32_t level_count,
                              const std::string& level_diff, int32_t level_loop, bool level_random);
    static Params AdsParams(const std::string& ad_type, const std::string& placement, const std::string& result, bool connection);
    /// The debug line of the level events: "SendEvent: " then " <key><value>" per entry.
    static void LogEvent(const Params& params);
    static void Send(const std::string& name, const Params& params);

    static inline std::unique_ptr<EventsManager> instance;
};

}  // namespace Orbel::Analytics
