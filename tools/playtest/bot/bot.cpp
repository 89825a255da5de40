#include "playtest/bot/bot.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"

namespace playtest::bot {
namespace {

/// How a player's hands go at the anvil: a few strokes a second, a look at the screen between bursts.
constexpr int kStrokesPerLook = 4;
constexpr double kStrokeGap = 0.12;
constexpr double kSettle = 0.3;
/// How often each round of a tab comes up, in seconds of play.
constexpr double kMissionsEvery = 20, kSkillsEvery = 45, kArtifactsEvery = 60, kGearEvery = 90, kDungeonsEvery = 120,
                 kOrdersEvery = 60, kCraftingEvery = 90;
/// Presses of one price button in one visit, so one row does not take the whole purse at once.
constexpr int kPressesPerRow = 3;
/// A long list is read a few rows at a time: a drag over its left side shows the next rows.
constexpr int kScrollsPerPage = 12;
constexpr float kListFingerX = 120, kRowGap = 60, kWholeButton = 60;
constexpr double kScrollSeconds = 0.5;
constexpr int kClaimsPerVisit = 12;
constexpr double kRubiesKept = 100;
constexpr const char* kFrenzy = "TabReinforce/Boosts/BoostReinforce";
/// The word on a boost that is not running.
constexpr int kOffText = 101801;
constexpr int kGearSlots = 4;
/// The pieces of one bag page a player compares before choosing.
constexpr size_t kCellsLooked = 8;
/// A mission in hand for this long makes the player try what it might want.
constexpr double kStuckMission = 180;
constexpr std::array<const char*, 6> kCurrencies = {"gold", "ruby", "crystal", "jelly", "medal", "divine"};
/// While the field dungeon runs, the player looks in this often.
constexpr double kDungeonLook = 1.0;
/// Gold for a run of automatically played floors in the slime field: the town stands still while the spirit is
/// there, and a floor whose automatic play cannot be paid may never end.
constexpr double kFieldGold = 3000;
/// How long the player waits for a floor of the slime field to move on before giving it up for now.
constexpr double kLongestFloor = 240;
/// Training takes at most this share of a purse at a press, so that levelling the anvil's piece keeps its gold.
constexpr double kTrainShare = 0.5;
/// The stick drawn from the middle of the field: down, left, right and left again, then up to the front door.
constexpr glm::vec2 kStickFrom{320, 650};
constexpr std::array<std::pair<glm::vec2, double>, 5> kPatrol = {
    {{{320, 750}, 1.2}, {{220, 650}, 0.6}, {{420, 650}, 1.2}, {{220, 650}, 0.6}, {{320, 550}, 4.0}}};

const std::string& TextOf(int id) {
    static const std::string none;
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : none;
}

bool StartsWith(const std::string& text, int id) {
    const std::string& word = TextOf(id);
    return !word.empty() && text.starts_with(word);
}

}  // namespace

void Bot::Play(double seconds) {
    const double end = hands_.Played() + seconds;
    const double now = hands_.Played();
    due_ = {{Errand::Missions, now + kMissionsEvery},   {Errand::Skills, now + kSkillsEvery},
            {Errand::Artifacts, now + kArtifactsEvery}, {Errand::Gear, now + kGearEvery},
            {Errand::Dungeons, now + kDungeonsEvery},   {Errand::Orders, now + kOrdersEvery},
            {Errand::Crafting, now + kCraftingEvery}};
    while (hands_.Played() < end && !hands_.Over()) {
        const double before = hands_.Played();
        milestones_.Check(before);
        Step();
        // A look that found nothing to do still lets the game run on.
        if (hands_.Played() == before) Pause(kSettle);
    }
    milestones_.Check(hands_.Played());
    milestones_.PrintEnd(hands_.Played());
}

void Bot::Step() {
    Screen s = Look();
    if (FollowTutorial(s) || AnswerPopup(s)) return;
    if (!s.Shows("TabBar/Forge")) return InDungeon(s);
    autoRefused_ = false;
    floorShown_.clear();
    if (!RunDueErrand()) Forge(s);
}

bool Bot::FollowTutorial(const Screen& s) {
    auto tapMiddle = [this](const WidgetInfo& w) {
        hands_.TapAt({w.rect.x + w.rect.z * 0.5f, w.rect.y + w.rect.w * 0.5f});
        Pause(kSettle);
        return true;
    };
    // The tutorial's overlay puts a highlight window over the one target it waits for.
    for (const auto& w : s.Widgets()) {
        if (w.path.find("Tutorial") == std::string::npos) continue;
        if (w.path.ends_with("BlindArea") || w.path.ends_with("Highlight")) return tapMiddle(w);
    }
    // A message that waits for a touch anywhere covers the screen: the player taps the message away.
    const WidgetInfo* message = s.Find("Tutorial/MessageBox/Guide");
    return message && s.Shows("Tutorial/TouchCatcher") && tapMiddle(*message);
}

bool Bot::TapInPopup(const Screen& s, std::initializer_list<const char*> names) {
    const std::string popup = s.Popup();
    if (popup.empty()) return false;
    const std::string root = s.PopupRoot(popup);
    for (const char* name : names)
        for (const auto& w : s.Widgets())
            if (w.touchable && w.path.starts_with(root + "/") && EndsWithPath(w.path, name)) {
                bool tapped = hands_.Tap(w.path);
                Pause(kSettle);
                if (tapped) return true;
            }
    return false;
}

void Bot::AnswerMacro(const Screen& s) {
    std::vector<const WidgetInfo*> digits;
    for (const auto& w : s.Widgets())
        if (w.path.find("Panel_Macro/Body/Number/Digit") != std::string::npos && w.text.size() == 1)
            digits.push_back(&w);
    std::sort(digits.begin(), digits.end(), [](auto* a, auto* b) { return a->rect.x < b->rect.x; });
    for (const WidgetInfo* d : digits)
        hands_.Tap("Panel_Macro/Body/Key" + d->text);
    hands_.Tap("Panel_Macro/Body/Submit");
    Pause(kSettle);
}

bool Bot::AnswerPopup(const Screen& s) {
    const std::string popup = s.Popup();
    if (popup.empty()) return false;
    if (popup == "Panel_Macro") {
        AnswerMacro(s);
        return true;
    }
    if (popup == "Panel_Message") {
        // The question whether to quit the game is the one message a player here answers no.
        const std::string root = s.PopupRoot(popup);
        const std::string& quit = TextOf(Text_UI_QuitGameDesc);
        for (const auto& w : s.Widgets())
            if (!quit.empty() && w.path.starts_with(root + "/") && w.text == quit) {
                hands_.Tap(root + "/Body/Cancel");
                Pause(kSettle);
                return true;
            }
    }
    if (popup == "Panel_AutoGame") {
        // Automatic play costs each floor; when the purse falls short the popup stays, and the player walks out.
        TapInPopup(s, {"Body/Use"});
        if (Look().PopupRoot("Panel_AutoGame").empty()) return true;
        autoRefused_ = true;
        for (int i = 0; i < kClaimsPerVisit && !Look().PopupRoot("Panel_AutoGame").empty(); ++i) {
            Screen now = Look();
            if (now.Popup() == "Panel_AutoGame")
                TapInPopup(now, {"Close"});
            else
                AnswerPopup(now);  // the warning that the purse falls short
        }
        return true;
    }
    // Rewards are taken, questions about leaving a dungeon are answered yes (the dungeon is over), and anything
    // else a player has no use for is closed.
    if (TapInPopup(s, {"Receive", "Confirm", "Ok", "Continue", "Done", "Exit"})) return true;
    if (popup != "Panel_Option" && TapInPopup(s, {"Close"})) return true;
    hands_.Back();
    Pause(kSettle);
    return true;
}

void Bot::InDungeon(const Screen& s) {
    const std::string floor = s.Text("FieldHud/SpiritStrip/Floor/Label");
    if (floor != floorShown_) {
        floorShown_ = floor;
        floorSince_ = hands_.Played();
    }
    if (!floor.empty() && hands_.Played() - floorSince_ > kLongestFloor) {
        // A floor that has not moved on for long is left: the back key asks whether to leave, and the popup
        // routine answers yes.
        hands_.Back();
        Pause(kSettle);
        return;
    }
    if (autoRefused_) {
        // With automatic play unpaid the player steers: the spirit patrols the floor, striking what comes in
        // reach, and now and then walks up to the front door, which opens once the floor is clear. The question
        // whether to leave is answered yes by the popup routine.
        const auto& [to, seconds] = kPatrol[patrolStep_++ % kPatrol.size()];
        hands_.Drag(kStickFrom, to, seconds);
        return;
    }
    // The field dungeon: the spirit hunts by itself once auto battle is on.
    if (s.Touchable("FieldHud/AutoGame/Button") && s.Text("FieldHud/AutoGame/Label") == TextOf(Text_UI_Auto)) {
        hands_.Tap("FieldHud/AutoGame/Button");
        Pause(kSettle);
        // A purse too thin for even the question leaves the button as it was: the player steers instead.
        Screen after = Look();
        if (after.Popup().empty() && after.Text("FieldHud/AutoGame/Label") == TextOf(Text_UI_Auto)) autoRefused_ = true;
        return;
    }
    Pause(kDungeonLook);
}

void Bot::Forge(const Screen& s) {
    if (!s.Touchable("TabReinforce/Anvil")) {
        hands_.Tap("TabBar/Forge");
        Pause(kSettle);
        return;
    }
    // A piece at its top level is ranked up as soon as the purse allows; until then its price is saved up.
    const std::string rankUp = "TabReinforce/Bottom/RankUp";
    const std::string rankCurrency = s.PriceCurrency(rankUp);
    if (s.Touchable(rankUp)) {
        const double price = ReadAmount(s.Text(rankUp + "/Price/Amount")).value_or(0);
        if (rankCurrency.empty() || price <= s.Wallet(rankCurrency)) {
            saving_.erase(Goal::RankUp);
            if (hands_.Tap(rankUp)) {
                Pause(kSettle);
                return;
            }
        } else {
            saving_[Goal::RankUp] = {rankCurrency, price};
        }
    } else {
        saving_.erase(Goal::RankUp);
    }
    if (s.Touchable("TabReinforce/Bottom/LevelUp") &&
        ReadAmount(s.Text("TabReinforce/Bottom/LevelUp/Price/Amount")).value_or(0) <= Spendable(s, "gold")) {
        hands_.Tap("TabReinforce/Bottom/LevelUp");
        return;
    }
    if (s.Text(std::string(kFrenzy) + "/OnOff/Label") == TextOf(kOffText) && Spendable(s, "ruby") > kRubiesKept) {
        BuyFrenzy(true);
        return;
    }
    if (s.Touchable("Wake/WakeUp")) {
        hands_.Tap("Wake/WakeUp");
        Pause(kSettle);
    }
    // The spirit's skills, whenever one is ready, and a finished mission from its banner.
    for (const char* skill : {"SideViewHUD/Skill_1", "SideViewHUD/Skill_2", "SideViewHUD/Skill_3"}) {
        std::string lock = std::string(skill) + "/Lock/Level";
        if (s.Touchable(skill) && !s.Shows(lock)) hands_.Tap(skill);
    }
    const std::string mission = s.Text("MissionStrip/MissionBanner/Mission");
    if (mission != missionText_) {
        missionText_ = mission;
        missionSince_ = hands_.Played();
    }
    const std::string& done = TextOf(Text_UI_Complete);
    if (ProgressFull(mission) || (!done.empty() && mission.ends_with("(" + done + ")"))) {
        hands_.Tap("MissionStrip/MissionBanner");
        Pause(kSettle);
    }
    for (int i = 0; i < kStrokesPerLook && !hands_.Over(); ++i) {
        hands_.Tap("TabReinforce/Anvil");
        Pause(kStrokeGap);
    }
}

bool Bot::RunDueErrand() {
    const double now = hands_.Played();
    for (auto& [errand, due] : due_) {
        if (now < due) continue;
        switch (errand) {
            case Errand::Missions:
                Missions();
                due = now + kMissionsEvery;
                break;
            case Errand::Skills:
                Train("TabBar/Skill", "TabSkill/Tab_", "SkillItem");
                due = now + kSkillsEvery;
                break;
            case Errand::Artifacts:
                Train("TabBar/Artifact", "TabArtifact/Tab_", "ArtifactItem");
                due = now + kArtifactsEvery;
                break;
            case Errand::Gear:
                Gear();
                WearRunes();
                Evolve();
                due = now + kGearEvery;
                break;
            case Errand::Dungeons:
                Dungeons();
                due = now + kDungeonsEvery;
                break;
            case Errand::Orders:
                Orders();
                due = now + kOrdersEvery;
                break;
            case Errand::Crafting:
                Crafting();
                due = now + kCraftingEvery;
                break;
        }
        BackToForge();
        return true;
    }
    return false;
}

void Bot::BackToForge() {
    for (int i = 0; i < kClaimsPerVisit && !hands_.Over(); ++i) {
        Screen s = Look();
        if (s.Popup().empty()) break;
        AnswerPopup(s);
    }
    hands_.Tap("TabBar/Forge");
    Pause(kSettle);
}

double Bot::Spendable(const Screen& s, const std::string& currency) const {
    double purse = s.Wallet(currency);
    for (const auto& [goal, saved] : saving_)
        if (saved.first == currency) purse -= saved.second;
    if (currency == "gold") return purse - reserve_;
    // Rubies pay for the boosts and the rank-ups: training takes only what lies beyond that.
    if (currency == "ruby") return purse - kRubiesKept;
    return purse;
}

void Bot::Missions() {
    hands_.Tap("TabBar/Achieve");
    Pause(kSettle);
    for (int i = 0; i < kClaimsPerVisit && !hands_.Over(); ++i) {
        Screen s = Look();
        if (!s.Popup().empty()) {
            AnswerPopup(s);
            continue;
        }
        std::string claim;
        for (const auto& w : s.Widgets())
            if (w.touchable && w.path.find("TabAchieve/Scroll/") != std::string::npos &&
                EndsWithPath(w.path, "Action") && StartsWith(s.Text(w.path + "/Caption"), Text_UI_Receive)) {
                claim = w.path;
                break;
            }
        if (claim.empty()) break;
        hands_.Tap(claim);
        Pause(kSettle);
    }
    // The mission in hand: its shortcut leads to where it is done, and what is found there is done on the spot.
    Screen s = Look();
    const WidgetInfo* top = nullptr;
    for (const auto& w : s.Widgets())
        if (w.touchable && w.path.find("TabAchieve/Scroll/") != std::string::npos && EndsWithPath(w.path, "Action") &&
            (!top || w.rect.y < top->rect.y))
            top = &w;
    if (top && s.Popup().empty() && StartsWith(s.Text(top->path + "/Caption"), Text_UI_Shortcut) &&
        hands_.Tap(top->path)) {
        Pause(kSettle);
        DoWhereLed();
    }
}

void Bot::DoWhereLed() {
    Screen s = Look();
    const std::string popup = s.Popup();
    if (popup == "Panel_Inven") {
        // The mission's item is picked already: buy it when the purse allows (and save up for it otherwise), or
        // wear it.
        if (s.Touchable("InfoItem/Buy")) {
            reserve_ = 0;
            auto price = ReadAmount(s.Text("InfoItem/Buy/Price/Amount")).value_or(0);
            if (Buy("InfoItem/Buy", "gold", 1) == 0) reserve_ = price;
        } else if (MissionStuck() && BuyNewPiece(Look())) {
            // The worn piece did not settle it: the mission wants more kinds of gear in the bag.
        } else {
            // An owned piece is worn and sent to the anvil: the mission asks to wear it, level it or rank it up.
            if (s.Text("InfoItem/Equip/Label") == TextOf(Text_UI_Equip)) {
                hands_.Tap("InfoItem/Equip");
                Pause(kSettle);
            }
            if (Look().Touchable("InfoItem/ToAnvil") && hands_.Tap("InfoItem/ToAnvil")) {
                Pause(kSettle);
                anvilFor_ = missionText_;
            }
        }
        if (Look().Popup() != "Panel_Inven") return;
        hands_.Tap("Panel_Inven/Close");
        Pause(kSettle);
        return;
    }
    if (popup.empty() && s.Touchable("TabShop/Tab_일반")) return ShopForGear();
    // The artifact a mission names is bought as soon as the purse holds its price, not left to training's share.
    if (popup.empty() && s.Touchable("TabArtifact/Tab_일반")) {
        hands_.Tap("TabArtifact/Tab_일반");
        Pause(kSettle);
        return PressCheapestRows("ArtifactItem", true);
    }
    if (popup.empty() && s.Touchable(kFrenzy)) BuyFrenzy(false);
    // A mission that has waited long on the battle view is one the stage picker settles.
    if (popup.empty() && MissionStuck() && s.Touchable("SideViewHUD/StageBanner")) MoveStage();
}

bool Bot::BuyNewPiece(const Screen& s) {
    // The cheapest piece on the page that is not in the bag yet, if the purse allows it.
    const std::vector<std::string> cells = s.Touchables("Panel_Inven/Body/Contents/List/Cells/Cell_", "");
    std::string cheapest;
    double lowest = 0;
    for (const auto& cell : cells) {
        if (!hands_.Tap(cell)) continue;
        Pause(kSettle);
        Screen picked = Look();
        if (!picked.Touchable("InfoItem/Buy")) continue;
        auto price = ReadAmount(picked.Text("InfoItem/Buy/Price/Amount"));
        if (price && (cheapest.empty() || *price < lowest)) {
            cheapest = cell;
            lowest = *price;
        }
    }
    if (cheapest.empty() || lowest > Spendable(Look(), "gold") || !hands_.Tap(cheapest)) return false;
    Pause(kSettle);
    return Buy("InfoItem/Buy", "gold", 1) > 0;
}

void Bot::MoveStage() {
    // The stage picker: the highest open area, where the hero meets the strongest monsters it can reach.
    hands_.Tap("SideViewHUD/StageBanner");
    Pause(kSettle);
    Screen s = Look();
    if (s.Popup() != "Panel_MoveStage") return;
    const WidgetInfo* top = nullptr;
    for (const auto& w : s.Widgets())
        if (w.touchable && EndsWithPath(w.path, "Panel_MoveStage/Body/Areas/Area")) top = &w;
    if (top) {
        hands_.TapAt({top->rect.x + top->rect.z * 0.5f, top->rect.y + top->rect.w * 0.5f});
        Pause(kSettle);
    }
    hands_.Tap("Panel_MoveStage/Body/Move");
    Pause(kSettle);
    for (int i = 0; i < kClaimsPerVisit && !Look().Popup().empty(); ++i)
        AnswerPopup(Look());
}

void Bot::BuyFrenzy(bool spare) {
    // The forge frenzy hammers by itself for a while: bought with spare rubies, or with any when a mission asks.
    if (!hands_.Tap(kFrenzy)) return;
    Pause(kSettle);
    Screen s = Look();
    if (s.Popup() != "Panel_Auto") return;
    auto price = ReadAmount(s.Text("Panel_Auto/Body/Buy/Price/Amount"));
    const double purse = spare ? Spendable(s, "ruby") : s.Wallet("ruby");
    if (price && *price <= purse && hands_.Tap("Panel_Auto/Body/Buy")) Pause(kSettle);
    for (int i = 0; i < kClaimsPerVisit && !Look().Popup().empty(); ++i)
        AnswerPopup(Look());
}

int Bot::Buy(const std::string& button, const char* currency, int times) {
    int bought = 0;
    for (; bought < times && !hands_.Over(); ++bought) {
        Screen s = Look();
        auto price = ReadAmount(s.Text(button + "/Price/Amount"));
        if (!s.Touchable(button) || !price || *price > Spendable(s, currency)) break;
        if (!hands_.Tap(button)) break;
        Pause(kSettle);
    }
    return bought;
}

void Bot::Train(const char* tab, const char* pagePrefix, const char* rowPrefix) {
    hands_.Tap(tab);
    Pause(kSettle);
    std::vector<std::string> pages = Look().Touchables(pagePrefix, "");
    std::vector<std::string> pageNames;
    for (const auto& p : pages)
        if (p.find('/', p.find(pagePrefix) + std::string(pagePrefix).size()) == std::string::npos)
            pageNames.push_back(p);
    if (pageNames.empty()) pageNames.push_back("");
    for (const auto& page : pageNames) {
        if (!page.empty()) {
            hands_.Tap(page);
            Pause(kSettle);
        }
        // The list is read from its top down, a few rows at a time.
        for (int i = 0; i < kScrollsPerPage && !RowsShown(Look(), rowPrefix).empty() &&
                        !RowsShown(Look(), rowPrefix).front().ends_with(std::string(rowPrefix) + "0");
             ++i)
            ScrollRows(rowPrefix, false);
        for (int view = 0; view < kScrollsPerPage && !hands_.Over(); ++view) {
            PressCheapestRows(rowPrefix);
            const std::vector<std::string> before = RowsShown(Look(), rowPrefix);
            ScrollRows(rowPrefix, true);
            if (RowsShown(Look(), rowPrefix) == before) break;  // the end of the list
        }
    }
}

std::vector<std::string> Bot::RowsShown(const Screen& s, const char* rowPrefix) {
    // The rows whose whole price button shows, top first.
    std::vector<std::pair<float, std::string>> rows;
    for (const auto& w : s.Widgets())
        if (w.touchable && w.path.find(rowPrefix) != std::string::npos && EndsWithPath(w.path, "Reinforce") &&
            w.rect.w >= kWholeButton)
            rows.emplace_back(w.rect.y, w.path.substr(0, w.path.rfind('/')));
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> out;
    for (auto& [y, row] : rows)
        out.push_back(std::move(row));
    return out;
}

void Bot::ScrollRows(const char* rowPrefix, bool down) {
    // A finger drawn over the list's left side, where the rows' icons are, by the height of the rows shown.
    Screen s = Look();
    float top = 0, bottom = 0;
    bool any = false;
    for (const auto& w : s.Widgets())
        if (w.path.find(rowPrefix) != std::string::npos && EndsWithPath(w.path, "Reinforce")) {
            top = any ? std::min(top, w.rect.y) : w.rect.y;
            bottom = any ? std::max(bottom, w.rect.y) : w.rect.y;
            any = true;
        }
    if (!any || bottom - top < kRowGap) return;
    const glm::vec2 from{kListFingerX, down ? bottom : top}, to{kListFingerX, down ? top : bottom};
    hands_.Drag(from, to, kScrollSeconds);
    Pause(kSettle);
}

void Bot::PressCheapestRows(const char* rowPrefix, bool wholePurse) {
    // The cheapest row first: the one whose price is lowest against the purse it is paid from. A press that
    // paid nothing (the purse it was guessed to take from was not the one) leaves that row for this visit.
    std::set<std::string> refused;
    for (int round = 0; round < kPressesPerRow; ++round) {
        Screen s = Look();
        std::string best;
        double bestShare = 0;
        for (const auto& w : s.Widgets()) {
            if (!w.touchable || w.path.find(rowPrefix) == std::string::npos || !EndsWithPath(w.path, "Reinforce") ||
                w.rect.w < kWholeButton || refused.contains(w.path))
                continue;
            auto price = ReadAmount(s.Text(w.path + "/Price/Amount"));
            // The price's icon names its currency; without one, what earlier presses showed, and without that
            // only what both the gold and the ruby purse can spare (a row not yet paid for may take rubies).
            const std::string shown = s.PriceCurrency(w.path);
            auto paid = rowCurrency_.find(RowName(s, w.path));
            const double purse = !shown.empty()               ? Spendable(s, shown)
                                 : paid != rowCurrency_.end() ? Spendable(s, paid->second)
                                                              : std::min(Spendable(s, "gold"), Spendable(s, "ruby"));
            if (!price || *price > purse) continue;
            // A promotion is the step worth most: it goes first.
            if (StartsWith(s.Text(w.path + "/Caption"), Text_UI_Promote)) {
                best = w.path;
                break;
            }
            if (!wholePurse && *price > kTrainShare * purse) continue;
            if (best.empty() || *price / purse < bestShare) {
                best = w.path;
                bestShare = *price / purse;
            }
        }
        if (best.empty()) break;
        if (!BuyRow(best)) refused.insert(best);
        for (int i = 0; i < kClaimsPerVisit && !Look().Popup().empty(); ++i)
            AnswerPopup(Look());
    }
}

std::string Bot::RowName(const Screen& s, const std::string& button) const {
    // One row changes currency with its step (an artifact is levelled in crystal and promoted in divine water): the
    // step's word on the button is part of the name.
    return s.Text(button.substr(0, button.rfind('/')) + "/Title") + "|" + s.Text(button + "/Caption");
}

bool Bot::BuyRow(const std::string& button) {
    // The price shows no currency in words: the purse that shrinks tells which one the row is paid in.
    Screen before = Look();
    const std::string row = RowName(before, button);
    if (!hands_.Tap(button)) return false;
    Pause(kSettle);
    Screen after = Look();
    for (const char* c : kCurrencies)
        if (after.Wallet(c) < before.Wallet(c)) {
            rowCurrency_[row] = c;
            return true;
        }
    return false;
}

void Bot::Gear() {
    hands_.Tap("TabBar/Character");
    Pause(kSettle);
    for (const char* page : {"TabCharacter/Tab_캐릭터", "TabCharacter/Tab_정령"}) {
        hands_.Tap(page);
        Pause(kSettle);
        for (int slot = 1; slot <= kGearSlots && !hands_.Over(); ++slot) {
            const std::string slotName = "Slot_" + std::to_string(slot);
            const std::string worn = Look().Text(slotName + "/Name");
            if (!hands_.Tap(slotName)) continue;
            Pause(kSettle);
            Screen s = Look();
            if (s.Popup() != "Panel_Inven") {
                AnswerPopup(s);
                continue;
            }
            EquipBest(s, worn);
        }
    }
}

namespace {

/// "[Common] Tin Sword +7" as the slot names it: "Tin Sword".
std::string PlainName(std::string name) {
    if (name.starts_with('[')) name = name.substr(std::min(name.size(), name.find("] ") + 2));
    if (auto plus = name.rfind(" +"); plus != std::string::npos) name = name.substr(0, plus);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

}  // namespace

void Bot::EquipBest(const Screen& s, const std::string& worn) {
    // Each owned piece in the bag is looked at; the one with the highest figure is worn. A player stuck on a
    // mission tries wearing another piece first.
    std::vector<std::string> cells = s.Touchables("Panel_Inven/Body/Contents/List/Cells/Cell_", "");
    if (cells.size() > kCellsLooked) cells.resize(kCellsLooked);
    std::vector<std::pair<double, std::string>> owned;
    std::string wornCell;
    for (const auto& cell : cells) {
        if (!hands_.Tap(cell)) continue;
        Pause(kSettle);
        Screen picked = Look();
        if (!picked.Touchable("InfoItem/Equip")) continue;  // not owned
        if (PlainName(picked.Text("InfoItem/Name")) == worn) wornCell = cell;
        std::string stat = picked.Text("InfoItem/Stat");
        auto digit = stat.find_first_of("0123456789");
        if (digit == std::string::npos) continue;
        if (auto figure = ReadAmount(stat.substr(digit, stat.find(' ', digit) - digit)))
            owned.emplace_back(*figure, cell);
    }
    std::sort(owned.rbegin(), owned.rend());
    auto wear = [&](const std::string& cell) {
        if (!hands_.Tap(cell)) return;
        Pause(kSettle);
        hands_.Tap("InfoItem/Equip");
        Pause(kSettle);
    };
    if (!owned.empty()) {
        if (MissionStuck() && owned.size() > 1) wear(owned[1].second);
        if (owned.front().second != wornCell || MissionStuck()) wear(owned.front().second);
        // Once the mission that sent another piece to the anvil is done, the best one goes back to it.
        if (!anvilFor_.empty() && anvilFor_ != missionText_ && hands_.Tap(owned.front().second)) {
            Pause(kSettle);
            if (hands_.Tap("InfoItem/ToAnvil")) anvilFor_.clear();
            Pause(kSettle);
            if (Look().Popup() != "Panel_Inven") return;
        }
    }
    hands_.Tap("Panel_Inven/Close");
    Pause(kSettle);
}

void Bot::WearRunes() {
    // The runes sit on the second page of the hero's slots; each bag lists its runes best grade first.
    hands_.Tap("TabBar/Character");
    Pause(kSettle);
    hands_.Tap("TabCharacter/Tab_캐릭터");
    Pause(kSettle);
    if (!hands_.Tap("Character/PageRight")) return;
    Pause(kSettle);
    for (const char* slot : {"Character/Slot_1", "Character/Slot_2"}) {
        if (!hands_.Tap(slot)) continue;
        Pause(kSettle);
        if (Look().Popup() != "Panel_InvenRune") continue;
        // The best rune that this hero can take: one the spirit wears stays with it.
        for (const char* cell : {"Runes/Slots/000", "Runes/Slots/001", "Runes/Slots/002"}) {
            if (!hands_.Tap(std::string("Panel_InvenRune/Body/Contents/") + cell)) break;
            Pause(kSettle);
            const std::string equip = "Panel_InvenRune/Body/Contents/Equip";
            if (Look().Text(equip + "/Label") == TextOf(Text_UI_Equip) && hands_.Tap(equip)) Pause(kSettle);
            if (Look().Text(equip + "/Label") == TextOf(Text_UI_Unequip)) break;
        }
        hands_.Tap("Panel_InvenRune/Close");
        Pause(kSettle);
    }
    // The gear round reads the first page.
    hands_.Tap("Character/PageLeft");
    Pause(kSettle);
}

bool Bot::MissionStuck() const {
    return !missionText_.empty() && hands_.Played() - missionSince_ > kStuckMission;
}

void Bot::ShopForGear() {
    // The plain goods of the shop, paid in the currencies of play: the cheapest that the purse covers.
    hands_.Tap("TabShop/Tab_일반");
    Pause(kSettle);
    Screen s = Look();
    for (const auto& w : s.Widgets()) {
        if (!w.touchable || w.path.find("/ShopItem_") == std::string::npos || !EndsWithPath(w.path, "Row/Buy"))
            continue;
        bool bought = false;
        for (const char* c : kCurrencies)
            bought = bought || Buy(w.path, c, 1) > 0;
        if (bought) break;
    }
}

void Bot::Evolve() {
    hands_.Tap("TabBar/Character");
    Pause(kSettle);
    for (const char* page : {"TabCharacter/Tab_캐릭터", "TabCharacter/Tab_정령"}) {
        hands_.Tap(page);
        Pause(kSettle);
        Screen s = Look();
        // Evolving asks for the top level, shown as the level reaching the "[Max Lv.N]" of the name.
        std::string name = s.Text("Stats/Name"), level = s.Text("Stats/Level");
        auto at = name.rfind('.');
        if (at == std::string::npos || level.size() < 4) continue;
        auto top = ReadAmount(name.substr(at + 1, name.size() - at - 2));
        auto now = ReadAmount(level.substr(level.rfind('.') + 1));
        const Goal goal = std::string(page).ends_with("정령") ? Goal::SpiritEvolution : Goal::HeroEvolution;
        if (!top || !now || *now < *top) {
            saving_.erase(goal);
            continue;
        }
        for (const char* button : {"Character/Evolve", "Spirit/Evolve"}) {
            if (!s.Touchable(button)) continue;
            // The price of evolving is saved up for from the moment the top level is reached.
            const std::string currency = s.PriceCurrency(button);
            const double price = ReadAmount(s.Text(std::string(button) + "/Price/Amount")).value_or(0);
            if (!currency.empty() && price > s.Wallet(currency)) {
                saving_[goal] = {currency, price};
                continue;
            }
            saving_.erase(goal);
            if (hands_.Tap(button)) {
                Pause(kSettle);
                Screen popup = Look();
                if (popup.Popup() == "Panel_Evolution") TapInPopup(popup, {"Body/Main/Evolve"});
                Pause(kSettle);
            }
        }
    }
}

void Bot::Dungeons() {
    hands_.Tap("TabBar/Dungeon");
    Pause(kSettle);
    for (int id = 1; id <= 4 && !hands_.Over(); ++id) {
        const std::string row = "DungeonItem" + std::to_string(id) + "/Enter";
        Screen s = Look();
        // The slime field is played automatically, paid in gold floor by floor: it waits for a full purse.
        if (id == 1 && s.Wallet("gold") < kFieldGold) continue;
        if (!StartsWith(s.Text(row + "/Label"), Text_UI_Enter) || !hands_.Tap(row)) continue;
        Pause(kSettle);
        Screen popup = Look();
        if (popup.Popup().starts_with("Panel_DungeonEnter")) {
            // A free sweep pays the floors already beaten without playing them; otherwise the player goes in.
            // A sweep pays nothing before a first floor is beaten.
            const std::string best = popup.Text("Body/Header/Best");
            const auto digit = best.find_first_of("123456789");
            bool swept =
                digit != std::string::npos && popup.Shows("Body/Sweep/Price/Free") && TapInPopup(popup, {"Body/Sweep"});
            if (!swept) TapInPopup(popup, {"Body/Enter"});
        }
        Pause(kSettle);
        if (!Look().Shows("TabBar/Forge")) return;  // in the field dungeon: the main loop plays it
        BackToForge();
        hands_.Tap("TabBar/Dungeon");
        Pause(kSettle);
    }
}

void Bot::OpenOrdersPage(const char* page) {
    hands_.Tap("TabBar/Delivery");
    Pause(kSettle);
    hands_.Tap(std::string("TabDelivery/Tab_") + page);
    Pause(kSettle);
}

bool Bot::RowFull(const Screen& s, const std::string& action) {
    constexpr std::string_view kAction = "Action";
    return ProgressFull(s.Text(action.substr(0, action.size() - kAction.size()) + "Progress/Label"));
}

void Bot::Orders() {
    OpenOrdersPage("납품");
    for (int i = 0; i < kClaimsPerVisit && !hands_.Over(); ++i) {
        Screen s = Look();
        if (AnswerPopup(s)) continue;
        std::string ready;
        // A finished order's button says "Deliver (n)"; one still in the works names its progress.
        for (const auto& path : s.Touchables("/Order_", "Action"))
            if (StartsWith(s.Text(path + "/Caption"), Text_UI_Delivery) &&
                !StartsWith(s.Text(path + "/Caption"), Text_UI_DeliveryComplete)) {
                ready = path;
                break;
            }
        if (ready.empty() || !hands_.Tap(ready)) break;
        Pause(kSettle);
    }
}

void Bot::Crafting() {
    OpenOrdersPage("제작");
    for (int i = 0; i < kClaimsPerVisit && !hands_.Over(); ++i) {
        Screen s = Look();
        if (AnswerPopup(s)) continue;
        std::string next;
        for (const auto& path : s.Touchables("/Material_", "RankUp"))
            next = path;
        for (const auto& path : s.Touchables("/Product_", "Action"))
            if (RowFull(s, path)) next = path;
        if (next.empty()) {
            for (const auto& path : s.Touchables("/Material_", "Action")) {
                if (Buy(path, "gold", 1) > 0) next = path;
                break;
            }
            if (next.empty()) break;
            continue;
        }
        if (!hands_.Tap(next)) break;
        Pause(kSettle);
    }
}

}  // namespace playtest::bot
