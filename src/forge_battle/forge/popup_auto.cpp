/*
 * Shows one automation boost at a time and lets the player buy it or earn it with a video.
 * Choosing a tab picks the shop row, InfoUpdate fills in its fixed texts, and Refresh sets what
 * changes with time: the clock, the lock and the buttons. FixedUpdate repeats Refresh at
 * intervals, and a successful purchase or video goes through InfoUpdate again. The click handlers
 * rely on the data and isActive left by those two.
 */
#include "forge_battle/forge/popup_auto.h"

#include "economy/achieve/achieve.h"
#include "economy/shop/shop.h"
#include "forge_battle/forge/forge_ads.h"
#include "forge_battle/forge/forge_rules.h"
#include "foundation/data/data_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/date_time.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_sprite.h"

namespace {

std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

void Show(engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

template <class T>
void Show(const engine::Ref<T>& ref, bool shown) {
    if (auto* c = ref.TryGet()) c->GetObject().SetActive(shown);
}

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

// An end time that can't be parsed counts as 0 seconds left. A past one gives a negative span,
// which MinutesSeconds shows as 00:00.
double SecondsLeft(const ShopData& row) {
    auto end = engine::DateTime::Parse(row.cooltime);
    return end ? double(*end - engine::DateTime::Now(engine::World::Current().GetClock())) : 0.0;
}

}  // namespace

// Tabs are recognised by their object names, so renaming one in the layout sends it to the
// AutoSkill fallback.
AutoTabType PopupAuto::GetTabType(std::string_view name) {
    if (name == "BoostReinforce") return AutoTabType::BoostReinforce;
    if (name == "AutoWakeup") return AutoTabType::AutoWakeup;
    return AutoTabType::AutoSkill;
}

void PopupAuto::Open() {
    ChangeTab(tabType);
}

void PopupAuto::ChangeTab(AutoTabType type) {
    tabType = type;
    // Any type other than the two tested here selects the skill tab.
    engine::Ref<engine::Toggle> tab = type == AutoTabType::AutoWakeup       ? tabAutoWakeup
                                      : type == AutoTabType::BoostReinforce ? tabAutoReinforce
                                                                            : tabAutoSkill;
    if (auto* t = tab.TryGet()) t->Set(true);
    InfoUpdate();
}

void PopupAuto::OnClickTab(engine::Object* tab) {
    if (tab) ChangeTab(GetTabType(tab->Name()));
}

void PopupAuto::InfoUpdate() {
    auto& rows = DataManager::shop.autoList.list;
    // The tab type's number is the row's position in autoList, so the enum and the table must keep
    // the same order. A table that is too short leaves data null, and the other methods then do
    // nothing.
    const size_t index = size_t(tabType);
    data = index < rows.size() ? &rows[index] : nullptr;
    if (!data) return;
    SetText(labelTitle, TextOf(data->nameid));
    if (auto* icon = spriteIcon.TryGet()) icon->SetSprite(data->icon_image);
    SetText(labelDesc, TextOf(data->descid));
    auto goods = DataManager::shop.GetGoodsDatas(data->goods);
    // Only the first of the row's goods supplies the second description; a row without goods
    // clears the label.
    SetText(labelDesc2, goods.empty() ? std::string() : TextOf(goods.front().descid));
    Refresh();
}

void PopupAuto::FixedUpdate() {
    timer += engine::Time::fixedDeltaTime;
    // Counts fixed steps up to maxTime, so the clock's text isn't rebuilt on each one.
    if (timer < maxTime) return;
    timer = 0;
    Refresh();
}

void PopupAuto::Refresh() {
    if (!data) return;
    const bool forever = DataManager::shop.CheckPermanentGoods(GoodsType::AutoBoost);
    // Passes false for forever, so state tells only about the row's own stage and timer. The
    // permanent goods are checked separately below because they show a text instead of a clock.
    const forge_rules::BoostState state = forge_rules::ReadBoost(*data, false, DataManager::achieve.highStage);
    // Stays false on a locked row even when the permanent goods are owned; the click handlers read
    // this flag.
    isActive = !state.locked;
    if (forever || state.on) {
        Show(buttonBuy.TryGet(), false);
        Show(buttonAd.TryGet(), false);
        Show(labelOpen, false);
        Show(labelTime, true);
        SetText(labelTime, forever ? TextOf(Text_UI_LastForever) : forge_rules::MinutesSeconds(SecondsLeft(*data)));
        // The three outcomes are tested in order: running, locked, for sale. Each one sets both
        // buttons and both state labels, so nothing is left over from the previous outcome.
        return;
    }
    if (state.locked) {
        Show(buttonBuy.TryGet(), false);
        Show(buttonAd.TryGet(), false);
        Show(labelTime, false);
        Show(labelOpen, true);
        SetText(labelOpen, TextOf(data->open_tooltip_id));
        return;
    }
    Show(buttonBuy.TryGet(), true);
    Show(buttonAd.TryGet(), true);
    Show(labelTime, false);
    Show(labelOpen, false);
    // A DailyFree row is free only while FreebuyEnable allows it; after that it shows its cost
    // like a paid one.
    const bool free =
        data->buy_type == BuyType::Free || (data->buy_type == BuyType::DailyFree && data->FreebuyEnable());
    Show(labelFree, free);
    Show(spriteCostType, !free);
    Show(labelCostNum, !free);
    // The cost icon and number are hidden by now, so there is nothing to fill in.
    if (free) return;
    if (auto* s = spriteCostType.TryGet()) s->SetSprite(ResourceManager::GetMoneySpriteName(data->cost_type));
    switch (data->buy_type) {
        case BuyType::Ads:
            SetText(labelCostNum, TextOf(Text_UI_WatchAd));
            break;
        case BuyType::Cash:
            // Real-money prices come from the store; the forge's boosts are sold for currency.
            SetText(labelCostNum, std::to_string(data->cost));
            break;
        default:
            SetText(labelCostNum, std::to_string(data->cost));
            break;
    }
}

void PopupAuto::OnClickBuy() {
    if (!data) return;
    if (!isActive) {
        WarningOpen();
        return;
    }
    // The purchase may finish after the popup is gone, so the callback holds a reference and tests
    // it. The input refresh comes before that test because it must happen either way.
    engine::Ref<PopupAuto> self = GetRef<PopupAuto>();
    data->Purchase([self](PurchaseResult result) {
        if (result != PurchaseResult::Success) return;
        if (auto* input = InputManager::I()) input->Refresh();
        if (self) self->InfoUpdate();
    });
}

void PopupAuto::OnClickAd() {
    if (!data) return;
    if (!isActive) {
        WarningOpen();
        return;
    }
    engine::Ref<PopupAuto> self = GetRef<PopupAuto>();
    // Runs only after the boost is granted and saved, so InfoUpdate already finds the new end
    // time. Failures are reported by ShowBoostVideo itself.
    forge_ads::ShowBoostVideo(*data, [self] {
        if (auto* input = InputManager::I()) input->Refresh();
        if (self) self->InfoUpdate();
    });
}

void PopupAuto::WarningCooltime() {
    if (auto* ui = UIManager::I()) ui->ShowWarningPopup(Text_UI_AlreadyUsing);
}

// Shows the row's own unlock hint, the same text Refresh puts on labelOpen.
void PopupAuto::WarningOpen() {
    if (auto* ui = UIManager::I())
        if (data) ui->ShowInfoPopup(data->open_tooltip_id);
}
