#pragma once
// The sensible player of `play`: follows the tutorial's highlight, answers popups, hammers and levels up the item at
// the forge, and every so often makes a round of the tabs: claims missions and quests, trains skills, buys and
// ranks up artifacts, wears the best gear, evolves, delivers orders, crafts outfits and enters the dungeons. It
// sees only what the screen shows and acts only by touches, as a player does.

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "playtest/bot/hands.h"
#include "playtest/bot/milestones.h"
#include "playtest/bot/screen.h"

namespace playtest::bot {

class Bot {
public:
    Bot(Hands& hands, uint64_t seed) : hands_(hands), rng_(seed) {}
    /// Plays for that many seconds of play (less when the game ends or fails first).
    void Play(double seconds);

private:
    enum class Errand { Missions, Skills, Artifacts, Gear, Dungeons, Orders, Crafting };
    /// What the player saves up for.
    enum class Goal { RankUp, HeroEvolution, SpiritEvolution };

    Screen Look() { return Screen(hands_.Look()); }
    /// One look at the screen and what it calls for.
    void Step();
    bool FollowTutorial(const Screen& s);
    bool AnswerPopup(const Screen& s);
    void AnswerMacro(const Screen& s);
    void Forge(const Screen& s);
    void InDungeon(const Screen& s);
    bool RunDueErrand();
    void Missions();
    void Train(const char* tab, const char* pagePrefix, const char* rowPrefix);
    /// Presses the price buttons of the rows in view, the cheapest first, a few presses in all; training takes
    /// only a share of a purse at a press, a mission's purchase may take all of it.
    void PressCheapestRows(const char* rowPrefix, bool wholePurse = false);
    /// The rows in view whose price button shows whole, top first.
    static std::vector<std::string> RowsShown(const Screen& s, const char* rowPrefix);
    /// Scrolls a list of rows by about the rows in view: down the list, or back up.
    void ScrollRows(const char* rowPrefix, bool down);
    void Gear();
    /// After a mission's shortcut: does what the screen it led to offers.
    void DoWhereLed();
    void EquipBest(const Screen& s, const std::string& worn);
    /// Buys the cheapest piece of the open bag page that is not owned yet; whether one was bought.
    bool BuyNewPiece(const Screen& s);
    /// The hero's two rune slots: each wears the best rune of its shape.
    void WearRunes();
    bool MissionStuck() const;
    void ShopForGear();
    void BuyFrenzy(bool spare);
    void MoveStage();
    void Evolve();
    void Dungeons();
    void Orders();
    void Crafting();
    /// Opens a page of the orders tab (by its tab's name).
    void OpenOrdersPage(const char* page);
    /// Whether the progress of the row whose action button is `action` is full.
    static bool RowFull(const Screen& s, const std::string& action);
    /// Taps the first touchable widget under the open popup whose path ends with one of the names.
    bool TapInPopup(const Screen& s, std::initializer_list<const char*> names);
    /// Closes what a round of the tabs left open, and brings the forge back.
    void BackToForge();
    /// Presses a price button while its price fits the purse, up to `times` presses; returns how many.
    int Buy(const std::string& button, const char* currency, int times);
    void Pause(double seconds) { hands_.Wait(seconds); }
    /// What may be spent of a currency: gold saved up for a mission's purchase is kept back.
    double Spendable(const Screen& s, const std::string& currency) const;
    /// The title of the row a price button belongs to, with the step the button takes.
    std::string RowName(const Screen& s, const std::string& button) const;
    /// Presses a row's price button once and learns from the purses which currency the row is paid in.
    bool BuyRow(const std::string& button);

    Hands& hands_;
    Milestones milestones_;
    std::mt19937_64 rng_;
    std::map<Errand, double> due_;
    double reserve_ = 0;
    /// The currency and amount put by for each goal in sight: training and shopping leave them alone.
    std::map<Goal, std::pair<std::string, double>> saving_;
    /// Automatic play in the field dungeon was asked for and could not be paid.
    bool autoRefused_ = false;
    size_t patrolStep_ = 0;
    /// The floor the field dungeon shows, and since when.
    std::string floorShown_;
    double floorSince_ = 0;
    std::string missionText_;
    /// The mission for which a piece other than the best was sent to the anvil; empty when the best is there.
    std::string anvilFor_;
    /// The currency each trained row is paid in, by its title, as far as purchases have shown.
    std::map<std::string, std::string> rowCurrency_;
    double missionSince_ = 0;
};

}  // namespace playtest::bot
