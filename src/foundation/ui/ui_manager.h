#pragma once
// The one screen manager: the popup parent and the popup stack, and one opener per popup, which is the only way the
// game opens a popup. Openers of popups that other features own arrive with those features.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/inventory/money_type.h"
#include "foundation/popups/popup_item_reward.h"
#include "foundation/popups/reward_rows.h"
#include "foundation/startup/singleton.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class Panel;
class Object;
class Tween;
class UISprite;
}  // namespace engine
class BasePopup;
class PopupMessage;
class PopupInfo;
class PopupReward;
class PopupContentUnlock;
class PopupCurrency;
class PopupLuckyBoxReward;
class ShopData;
struct LuckyBoxData;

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

private:
    /// Whether the account check that gates the reward popups is done (or there is none).
    static bool AccountChecked();

    std::vector<engine::Ref<BasePopup>> stacked_;
};
