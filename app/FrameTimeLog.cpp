/*
 * Sorts a copy of the samples, so the log keeps its order of arrival, and prints nearest-rank
 * percentiles in milliseconds.
 */
#include "app/FrameTimeLog.h"

#include <algorithm>
#include <cstdio>

std::string FrameTimeLog::Report() const {
    if (samples_.empty()) return "frames=0 (no frame was measured)";
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    // Adding 0.5 rounds to the nearest index: with 10 samples, 0.95 gives 9 * 0.95 + 0.5 = 9.05,
    // so index 9.
    const auto at = [&](double q) { return sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5)] * 1000; };
    char line[128];
    std::snprintf(line, sizeof line, "frames=%zu median=%.2f ms p95=%.2f ms", sorted.size(), at(0.5), at(0.95));
    return line;
}
