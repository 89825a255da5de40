#include "playtest/frame_stats.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include <fmt/format.h>

namespace playtest {
namespace {

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

}  // namespace

double FrameStats::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string FrameStats::Json(int commitsNow, int drawCalls, int objects, int routines, const std::string& extra) const {
    double maxMs = logicMs_.empty() ? 0 : *std::max_element(logicMs_.begin(), logicMs_.end());
    return fmt::format(
        "{{\"frames\": {}, \"wall_s\": {:.3f}, \"logic_ms_p50\": {:.3f}, \"logic_ms_p99\": {:.3f}, "
        "\"logic_ms_max\": {:.3f}, \"commits\": {}, \"draw_calls\": {}, \"objects\": {}, \"routines\": {}, "
        "\"rss_mb\": {:.1f}{}}}",
        logicMs_.size(), Now() - startWall_, Percentile(logicMs_, 0.5), Percentile(logicMs_, 0.99), maxMs,
        commitsNow - commitsAtStart_, drawCalls, objects, routines, ResidentMegabytes(),
        extra.empty() ? "" : ", " + extra);
}

void FrameStats::Restart(int commitsNow) {
    logicMs_.clear();
    commitsAtStart_ = commitsNow;
    startWall_ = Now();
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

}  // namespace playtest
