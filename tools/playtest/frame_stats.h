#pragma once
// The scripted player's frame statistics, printed by `stats`.

#include <string>
#include <vector>

namespace playtest {

class FrameStats {
public:
    void AddFrame(double logicMs) { logicMs_.push_back(logicMs); }
    /// The counts since the last restart (`commitsNow` is the store's running count of commits), and the figures of
    /// the moment given, with `extra` members (no braces, may be empty) at the end.
    std::string Json(int commitsNow, int drawCalls, int objects, int routines, const std::string& extra) const;
    void Restart(int commitsNow);

private:
    std::vector<double> logicMs_;
    int commitsAtStart_ = 0;
    double startWall_ = Now();
    static double Now();
};

/// The resident set size of this process in MB (0 when it cannot be read).
double ResidentMegabytes();

}  // namespace playtest
