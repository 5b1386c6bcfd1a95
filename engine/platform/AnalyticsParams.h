#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// One parameter value of an analytics event.
using AnalyticsValue = std::variant<bool, int64_t, double, std::string>;
/// An analytics event's parameters, sent in this order.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace engine
