/*
 * Builds popups from templates, hands them their content and works out the depths of stacked ones.
 * The typed openers share one path: CreatePopup instantiates a template by name, PopupOn fetches
 * its popup component, and Init fills it in where there is content to pass. Null is carried
 * through these steps, so such an opener returns null when no popup came out. The stack's state is
 * PopupDepth, a count, and stacked_, the references NoteStacked collects; NextPopupDepth combines
 * both, and UnLoadPopup lowers the count.
 */
#include "foundation/ui/ui_manager.h"

#include <algorithm>

#include "economy/rewards/access_reward.h"
#include "foundation/data/compensation_errors.h"
#include "foundation/data/data_manager.h"
#include "foundation/popups/base_popup.h"
#include "foundation/popups/popup_access_reward.h"
#include "foundation/popups/popup_content_unlock.h"
#include "foundation/popups/popup_currency.h"
#include "foundation/popups/popup_error_reward.h"
#include "foundation/popups/popup_lucky_box_reward.h"
#include "foundation/popups/popup_reward.h"
#include "foundation/popups/popup_info.h"
#include "foundation/popups/popup_message.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/text/localization_manager.h"
#include "platform/core/templates.h"
#include "online/social/social_manager.h"
#include "platform/ui/panel.h"

namespace {

constexpr const char* kWarningSound = "Effect_Event_Error_Currency_Not_Enough";

// Falls back to an empty text when there is no localization manager.
std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

template <class T>
T* PopupOn(engine::Object* o) {
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

UIManager::CurrencySlot* UIManager::Slot(MoneyType type) {
    switch (type) {
        case MoneyType::Gold:
            return &goldSlot;
        case MoneyType::Ruby:
            return &rubySlot;
        case MoneyType::Crystal:
            return &crystalSlot;
        case MoneyType::Jelly:
            return &jellySlot;
        case MoneyType::Medal:
            return &medalSlot;
        case MoneyType::Divine:
            return &divineSlot;
        default:
            return nullptr;
    }
}

// The loading check sits in this overload alone; a call that names its own parent goes through
// even while loading. Without a popup parent, the manager's own object takes the popup.
engine::Object* UIManager::CreatePopup(std::string_view name) {
    if (isLoading) return nullptr;
    engine::Object* parent = PopupParent ? &PopupParent->GetObject() : object();
    return CreatePopup(name, parent);
}

engine::Object* UIManager::CreatePopup(std::string_view name, engine::Object* parent) {
    engine::Object* o = engine::Templates::Instantiate(std::string(popupPath) + "/" + std::string(name), parent);
    if (o) o->SetActive(true);
    return o;
}

// Closed or destroyed popups are dropped first, so they can't push the result up. The count gives
// a starting depth and the loop lifts it above the popups still open. With a base of 0, PopupDepth
// 1 and an open popup at 11, the count gives 11, which is taken, and the loop raises it to 21.
int UIManager::NextPopupDepth() {
    std::erase_if(stacked_, [](const engine::Ref<BasePopup>& p) { return !p || p->state == BasePopup::STATE::CLOSE; });
    int base = PopupParent ? PopupParent->depth : 0;
    int depth = base + PopupDepth * kDepthBand + 1;
    for (auto& p : stacked_)
        if (auto* panel = p->panel.TryGet()) depth = std::max(depth, panel->depth + kDepthBand);
    return depth;
}

void UIManager::NoteStacked(BasePopup* popup) {
    stacked_.push_back(popup->GetRef<BasePopup>());
}

// The popup is asked about its stack place before it is destroyed. Its entry in stacked_ stays
// until the next NextPopupDepth sweeps it out.
void UIManager::UnLoadPopup(BasePopup* popup) {
    if (!popup) return;
    if (popup->TookStackPlace()) PopupDepth = std::max(0, PopupDepth - 1);
    engine::Object::Destroy(popup->object());
}

// When no popup could be made, the callbacks are dropped without being called, so a caller that
// relies on them has to check for null.
PopupMessage* UIManager::ShowMessagePopup(std::string_view title, std::string_view text,
                                          std::function<void()> closeAction,
                                          std::function<void(PopupMessage&)> openAction, int depth) {
    auto* popup = PopupOn<PopupMessage>(CreatePopup("Panel_Message"));
    if (popup) popup->Init(title, text, std::move(closeAction), std::move(openAction), depth);
    return popup;
}

PopupMessage* UIManager::ShowYesNoPopup(std::string_view title, std::string_view text, std::function<void()> okCallback,
                                        std::function<void()> noAction, int depth) {
    // Shares the plain message's template; InitYesNo is what sets it up as a question.
    auto* popup = PopupOn<PopupMessage>(CreatePopup("Panel_Message"));
    if (popup) popup->InitYesNo(title, text, std::move(okCallback), std::move(noAction), depth);
    return popup;
}

PopupMessage* UIManager::ShowMessagePopup(std::string_view title, std::string_view text, std::string_view okText,
                                          std::function<void()> okCallback, std::function<void()> noAction) {
    auto* popup = PopupOn<PopupMessage>(CreatePopup("Panel_Message"));
    if (popup) popup->InitYesNo(title, text, okText, std::move(okCallback), std::move(noAction));
    return popup;
}

PopupInfo* UIManager::ShowInfoPopup(std::string_view text) {
    auto* popup = PopupOn<PopupInfo>(CreatePopup("Panel_Info"));
    if (popup) popup->Init(text);
    return popup;
}

PopupInfo* UIManager::ShowInfoPopup(int textId) {
    return ShowInfoPopup(TextOf(textId));
}

PopupInfo* UIManager::ShowWarningPopup(std::string_view text) {
    PopupInfo* popup = ShowInfoPopup(text);
    // The sound doesn't depend on the popup: it plays while loading too, when no toast is made.
    if (auto* sound = G_SoundManager::I()) sound->Play(kWarningSound);
    return popup;
}

PopupInfo* UIManager::ShowWarningPopup(int textId) {
    return ShowWarningPopup(TextOf(textId));
}

PopupReward* UIManager::ShowRewardPopup(const RewardList& rewards, std::string_view title, std::string_view text,
                                        std::string_view buttonText, std::function<void()> okCallback) {
    auto* popup = PopupOn<PopupReward>(CreatePopup(PopupReward::kName));
    if (popup) popup->Init(rewards, title, text, buttonText, std::move(okCallback));
    return popup;
}

bool UIManager::AccountChecked() {
    auto* social = SocialManager::I();
    return !social || social->m_bAcountCheckProcessDone;
}

void UIManager::ShowAccessRewardPopup() {
    if (DataManager::access_reward.access_reward_received || !AccountChecked()) return;
    // This has to be the parent CreatePopup picks, or the search below would miss a popup that is
    // already open.
    engine::Object* parent = PopupParent ? &PopupParent->GetObject() : object();
    if (parent->FindChild(PopupAccessReward::kName)) return;
    // The search above goes by name, so the new object is given exactly the name it looks for.
    if (engine::Object* o = CreatePopup(PopupAccessReward::kName)) o->SetName(PopupAccessReward::kName);
}

void UIManager::ShowErrorRewardPopup() {
    // ShowAccessRewardPopup tests the received flag the opposite way, so for a given state of the
    // flag at most one of the two popups can open.
    if (!DataManager::access_reward.access_reward_received || !AccountChecked()) return;
    if (!DataManager::error.IsErrorExists()) return;
    // No Init follows, so nothing about the error is passed to the popup here.
    CreatePopup(PopupErrorReward::kName);
}

PopupContentUnlock* UIManager::ShowContentUnlockPopup(const ShopData& shopData) {
    auto* popup = PopupOn<PopupContentUnlock>(CreatePopup(PopupContentUnlock::kName));
    if (popup) popup->Init(shopData);
    return popup;
}

PopupCurrency* UIManager::ShowCurrencyPopup() {
    return PopupOn<PopupCurrency>(CreatePopup(PopupCurrency::kName));
}

PopupLuckyBoxReward* UIManager::ShowLuckyBoxRewardPopup(const LuckyBoxData& data, float rate) {
    auto* popup = PopupOn<PopupLuckyBoxReward>(CreatePopup(PopupLuckyBoxReward::kName));
    if (popup) popup->Init(data, rate);
    return popup;
}

PopupItemReward* UIManager::ShowItemRewardPopup(const ItemData* item, PopupItemReward::Buttons buttons) {
    auto* popup = PopupOn<PopupItemReward>(CreatePopup(PopupItemReward::kName));
    if (popup) popup->Init(item, std::move(buttons));
    return popup;
}

// Opens the same template as ShowItemRewardPopup; the Init overload decides whether it shows an
// item or an amount of money.
PopupItemReward* UIManager::ShowMoneyRewardPopup(MoneyType type, int64_t amount, PopupItemReward::Buttons buttons) {
    auto* popup = PopupOn<PopupItemReward>(CreatePopup(PopupItemReward::kName));
    if (popup) popup->Init(type, amount, std::move(buttons));
    return popup;
}
