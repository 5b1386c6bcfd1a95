#pragma once
#include <string>
#include <vector>

/// Collects wall-clock frame times and reports their median and 95th percentile.
class FrameTimeLog {
public:
    void Add(double seconds) { samples_.push_back(seconds); }
    /// "frames=N median=X ms p95=Y ms", or a note that nothing was measured.
    std::string Report() const;

private:
    std::vector<double> samples_;
};
