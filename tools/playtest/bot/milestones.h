#pragma once
// The milestones of a run of `play`, read from the saved progress and printed as JSON lines, so that how fast the
// game opens up is measured rather than guessed: the first item and hero level-ups, each new piece of gear and each
// rank-up, each dungeon and spirit skill as it opens, evolutions, each new best stage, when each mission comes up
// and is done, the first rune worn, artifact ranked up, delivery and crafted outfit, and a progress line once a
// minute of play.

#include <map>
#include <set>
#include <string>

namespace playtest::bot {

class Milestones {
public:
    /// Compares the progress with the last look and prints what is new; `played` is the seconds of play.
    void Check(double played);
    /// The figures as of now, as one {"end": ...} line.
    void PrintEnd(double played);

private:
    void Note(double played, const std::string& name, const std::string& extra = "");
    void CheckItems(double played);
    void CheckOpenings(double played);
    void CheckMissions(double played);
    void CheckFirsts(double played);
    void PrintProgress(double played);

    bool started_ = false;
    std::set<std::string> firsts_;
    std::set<int> ownedGear_, rankedUp_;
    int bestGrade_ = 0, heroLevel_ = 0, spiritLevel_ = 0, highStage_ = 0;
    int heroId_ = 0, spiritId_ = 0;
    std::set<int> openDungeons_, openSkills_;
    std::map<int, bool> missionActive_, missionDone_;
    double nextProgress_ = 0;
};

}  // namespace playtest::bot
