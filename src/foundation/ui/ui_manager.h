#pragma once
// The one screen manager: the popup parent and the popup stack, and one opener per popup, which is the only way the
// game opens a popup. Openers of popups that other features own arrive with those features.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "economy/inventory/money_type.h"
#include "foundation/popups/popup_item_reward.h"
#include "foundation/popups/reward_rows.h"
#include "foundation/startup/singleton.h"
#include "platform/core/big_int.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class Panel;
class Object;
class ProgressBar;
class Tween;
class UISprite;
}  // namespace engine
class BasePopup;
class PopupMessage;
class PopupMultiButton;
class PopupInfo;
class PopupReward;
class PopupContentUnlock;
class PopupCurrency;
class PopupEvolution;
class PopupCharacter;
class PopupLuckyBoxReward;
class PopupAuto;
class PopupMacro;
class ShopData;
class SkillData;
class RuneData;
class PopupDivineBlessStat;
class PopupSellRune;
class PopupEnchantRune;
struct LuckyBoxData;
class AchieveData;
class DungeonData;
class Hp;
class BaseCreature;
class Character;
class PopupAutoGame;
class PopupDamageDungeonInfo;
class PopupDungeonEnter;
class PopupDungeonExit;

class UIManager : public Singleton<UIManager> {
public:
    static constexpr const char* popupPath = "Prefabs/Popups";
    static constexpr int kDepthBand = 10;

    /// Every popup is made under this panel; its depth is the base of all popup depths.
    engine::Ref<engine::Panel> PopupParent;
    /// Open popups that took a place on the popup stack.
    int PopupDepth = 0;
    bool isLoading = false;

    /// The currency bar: per currency its icon, its amount and the pulse that plays when it grows.
    struct CurrencySlot {
        engine::Ref<engine::UISprite> sprite;
        engine::Ref<engine::Label> label;
        engine::Ref<engine::Tween> effect;
    };
    CurrencySlot goldSlot, rubySlot, crystalSlot, jellySlot, medalSlot, divineSlot;
    /// The slot of a currency; null for None.
    CurrencySlot* Slot(MoneyType type);
    bool showRatingPopup = false;

    /// Makes the popup template of that name under the popup parent (nothing while loading).
    engine::Object* CreatePopup(std::string_view name);
    static engine::Object* CreatePopup(std::string_view name, engine::Object* parent);
    /// Destroys a closed popup and gives back its place on the stack (never below 0).
    void UnLoadPopup(BasePopup* popup);
    /// The depth of the next stacked popup: one band above the topmost stacked popup that is still open, so a popup
    /// that closes under others (a toast) never makes two popups share a band.
    int NextPopupDepth();
    /// Remembers a popup that took a place on the stack.
    void NoteStacked(BasePopup* popup);

    // The shared popups.
    /// A message with one centred OK. `depth` 0 puts it on the popup stack; any other value is a fixed depth above it.
    PopupMessage* ShowMessagePopup(std::string_view title, std::string_view text,
                                   std::function<void()> closeAction = {},
                                   std::function<void(PopupMessage&)> openAction = {}, int depth = 0);
    PopupMessage* ShowYesNoPopup(std::string_view title, std::string_view text, std::function<void()> okCallback,
                                 std::function<void()> noAction = {}, int depth = 0);
    PopupMessage* ShowMessagePopup(std::string_view title, std::string_view text, std::string_view okText,
                                   std::function<void()> okCallback, std::function<void()> noAction);
    PopupInfo* ShowInfoPopup(std::string_view text);
    PopupInfo* ShowInfoPopup(int textId);
    /// The toast with the sound of a refusal.
    PopupInfo* ShowWarningPopup(std::string_view text);
    PopupInfo* ShowWarningPopup(int textId);

    // The reward popups.
    /// The list of currencies already credited by the caller; OK runs `okCallback`.
    PopupReward* ShowRewardPopup(const RewardList& rewards, std::string_view title, std::string_view text,
                                 std::string_view buttonText, std::function<void()> okCallback);
    /// The time-away reward, unless it was taken, the account check is still running, or it is already open.
    void ShowAccessRewardPopup();
    /// The compensation for the next pending fault, once the time-away reward is taken and the account checked.
    void ShowErrorRewardPopup();
    PopupContentUnlock* ShowContentUnlockPopup(const ShopData& shopData);
    PopupCurrency* ShowCurrencyPopup();
    PopupLuckyBoxReward* ShowLuckyBoxRewardPopup(const LuckyBoxData& data, float rate);
    PopupItemReward* ShowItemRewardPopup(const ItemData* item, PopupItemReward::Buttons buttons);
    PopupItemReward* ShowMoneyRewardPopup(MoneyType type, int64_t amount, PopupItemReward::Buttons buttons);

    // Openers of the forge.
    /// The automation popup on the boost the pressed object names ("AutoSkill", "BoostReinforce", "AutoWakeup").
    PopupAuto* ShowAutoPopup(engine::Object* clicked);
    /// The anti-macro question (one at a time).
    PopupMacro* ShowMacroPopup();

    // Openers of the inventory and the item panel.
    /// The inventory as PopupInven's request asks; the rune inventory when it asks for runes.
    void ShowInvenPopup();
    /// The rune inventory on its triangle page.
    void ShowInvenRunePopup();
    void ShowItemGradePopup();
    void ShowCollectionPopup();
    /// The stage picker, unless the side view is in a dungeon.
    void ShowMoveStagePopup();

    // Openers of the side view.

    // Openers of the battle's effects, chests and coins.
    /// Interface layers of the battle: damage numbers and marks over the side view, the coins flying to the bar, and
    /// the field dungeon's pieces (bars, numbers). Each is an object under the interface root.
    engine::Ref<engine::Object> sideViewField, otherField, Field;
    /// Sends an amount of a currency as up to ten coins from a world point to its icon on the bar. The amount is
    /// stored from this call on; the bar counts each coin as it lands.
    void FlyMoney(MoneyType type, int64_t amount, glm::vec3 startPos);
    /// Pays a currency: as coins flying from a world point when the screen manager is there, else credited at once.
    /// Saved either way.
    static void PayFlying(MoneyType type, int64_t amount, glm::vec3 startPos);
    /// Where the side view's hero stands, in the shared world: the battle's rewards fly from there.
    static glm::vec3 HeroFlyPoint();

    /// The mission banner: the alarm lit while a finished mission waits, the mission's text, and its pulse.
    engine::Ref<engine::Object> alramMission;
    engine::Ref<engine::Label> missionLabel;
    engine::Ref<engine::Tween> tweenUpdateMission;
    /// The mission shown, and its progress when it was last drawn.
    AchieveData* lastAchieveData = nullptr;
    engine::BigInt lastAchieveValue;
    /// Redraws the mission banner: the first active mission not yet done (or repeatable), with its progress.
    void UpdateMission();
    /// Lights or puts out the mission alarm; lighting it rings.
    void UpdateMissionAlarm(bool state);

    /// The field dungeon's stage banner and its floor labels.
    engine::Ref<engine::Object> stageSheet;
    engine::Ref<engine::Label> stageLabel, labelStageNow, labelStageHigh;
    /// Shows "portal-floor" on the banner for two seconds, then slides it away.
    void ShowStageSheet(int stage);
    void UpdateDungeonStage(int stage, const DungeonData& data);
    /// Shows the field dungeon's clear or game-over mark for two seconds.
    void ShowClearPopup();
    void ShowGameOverPopup();

    /// An HP bar from the bar pool under the side view's layer, following a transform with no camera.
    Hp* CreateHpSlider(engine::Object* target, float value);
    // The field creature's bar (under `Field`, seen through the field camera, at the creature's hit points) joins
    // here with the field dungeon's creatures.

    // Openers of the skill, artifact and rune screens.
    /// One unlock popup per skill, each after the one before it is gone; then every skill counts as gained.
    void ShowSkillUnlockPopup(std::vector<SkillData*> skills);
    PopupDivineBlessStat* ShowDevineBlessStatPopup();
    PopupSellRune* ShowSellRunePopup(const RuneData& rune, std::function<void(const RuneData&)> onSell);
    PopupEnchantRune* ShowEnchantRunePopup(const RuneData& rune, std::function<void(const RuneData&)> onEnchant);
    /// Developer shortcut: makes a rune of a kind drawn at random and announces it.
    void TestCreateNewRune();

    // Openers of the character and shop screens.
    PopupEvolution* ShowEvolutionPopup();
    /// The spirit's dressing popup; the scene's buttons open it.
    PopupCharacter* ShowCharacterPopup();
    /// The shop's terms; the shop tab's button opens it.
    BasePopup* ShowShopTermsPopup();

    // Openers of the achievement, delivery and crafting screens.
    /// Where outfits come from: the shop's outfit page or the crafting page.
    PopupMultiButton* ShowCostumeShortcutPopup();

    // Openers of the options and the online services.
    class PopupOption* ShowOptionPopup();
    /// The coupon entry; the options open it only for a signed-in player.
    class PopupCoupon* ShowCouponPopup();
    class PopupCheat* ShowCheatPopup();
    BasePopup* ShowCreditPopup();
    /// The cloud save's preview, only for a non-empty text; an empty one runs `cancel` (when set) and opens nothing.
    class PopupLoadData* ShowLoadDataPopup(const std::string& loadedData, const std::string& cancelText,
                                           std::function<void()> submit, std::function<void()> cancel);
    /// The screen saver over the whole game, and back; the game runs on underneath.
    void StartBurnin();
    void StopBurnin();
    /// The cover that waits with the player while a video loads or a cloud request is out; it takes the touches
    /// meant for what lies behind it. Made on first use.
    engine::Ref<engine::Object> panelLoading;
    void ShowAdvertisementLoading(bool state);

    // Openers of the dungeons.
    /// The field dungeon's heads-up pieces: the spirit's level and experience, and the boss bar with its entrance.
    engine::Ref<engine::Label> labelLevel;
    engine::Ref<engine::ProgressBar> sliderExp, BossHp;
    engine::Ref<engine::Tween> BossHpTween;
    /// The enter popup of the dungeon's type; nothing for another type.
    PopupDungeonEnter* ShowDungeonEnterPopup(DungeonData& data);
    /// A run's result for a character: its level, the best and the current floor; the rewards are added after.
    PopupDungeonExit* ShowDungeonExitPopup(const Character& character, int32_t highStage, int32_t currentStage);
    /// The result popup laid out for the spirit alone.
    engine::Object* ShowDungeonExitPopup();
    /// The damage dungeon's result: the run's damage on the rank ladder and the rubies it brought.
    PopupDungeonExit* ShowDamageDungeonExitPopup(DungeonData& data);
    /// The damage dungeon's rank ladder; nothing for another type.
    PopupDamageDungeonInfo* ShowDungeonInfoPopup(DungeonData& data);
    /// Automatic play of the field dungeon: its price on this floor and the next, and whether it repeats.
    PopupAutoGame* ShowAutoGamePopup();
    /// A bar from the bar pool over a field creature, on the field layer, showing its hit points.
    Hp* CreateHpSlider(BaseCreature& target);

    // Openers of the tutorial.

private:
    /// Whether the account check that gates the reward popups is done (or there is none).
    static bool AccountChecked();

    std::vector<engine::Ref<BasePopup>> stacked_;
};
