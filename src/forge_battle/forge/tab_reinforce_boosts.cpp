// The forge's side of its boosts: once a second it reads which automation boosts run and how much the running
// automatic reinforcement adds, shows them beside the smith, and counts down the shop's experience boost.

#include <array>

#include "economy/achieve/achieve.h"
#include "economy/shop/shop.h"
#include "forge_battle/forge/forge_ads.h"
#include "forge_battle/forge/tab_reinforce.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/clock.h"
#include "platform/core/date_time.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"

namespace {

constexpr float kPercent = 0.01f;
constexpr const char* kOn = "ON";
constexpr const char* kOff = "OFF";
constexpr engine::Color kOnColor = engine::Color::Rgba8(0x7B, 0xE0, 0x5A);
constexpr engine::Color kOffColor = engine::Color::Rgba8(0xC1, 0xC1, 0xC1);

engine::DateTime Now() {
    return engine::DateTime::Now(engine::World::Current().GetClock());
}

// The result is in seconds and turns negative once the moment has passed. A text that can't be
// parsed as a date counts as 0 seconds left.
double SecondsUntil(const std::string& when) {
    auto end = engine::DateTime::Parse(when);
    return end ? double(*end - Now()) : 0.0;
}

void ShowBoost(const TabReinforce::BoostWidgets& w, const forge_rules::BoostState& state, bool forever,
               const ShopData& row) {
    // A locked boost is greyed, loses its ON/OFF pill and shows the padlock. All three are written
    // on each call, so the look also returns to normal when the boost opens.
    if (auto* icon = w.icon.TryGet()) icon->grey = state.locked;
    if (auto* mark = w.sprite.TryGet()) mark->GetObject().SetActive(!state.locked);
    if (auto* lock = w.lock.TryGet()) lock->SetActive(state.locked);
    if (auto* onOff = w.onOff.TryGet()) {
        onOff->SetText(state.on ? kOn : kOff);
        onOff->color = state.on ? kOnColor : kOffColor;
    }
    if (auto* ring = w.ani.TryGet()) {
        ring->SetActive(state.on);
        // The ring is set upright when it stops, so it does not come back at the angle where it
        // was switched off.
        if (!state.on) ring->localRotation = 0;
    }
    if (auto* label = w.label.TryGet()) {
        // A boost owned for good has no end to count down to, so its time stays hidden even while
        // it is on.
        const bool shown = !forever && state.on;
        label->GetObject().SetActive(shown);
        if (shown) label->SetText(forge_rules::MinutesSeconds(SecondsUntil(row.cooltime)));
    }
}

}  // namespace

void TabReinforce::CheckAutoSkill() {
    auto& rows = DataManager::shop.autoList.list;
    // The three boosts are found by their place in the list, so a shorter list is left alone and
    // the flags and rates keep their last values.
    if (rows.size() < 3) return;
    const bool forever = DataManager::shop.CheckPermanentGoods(GoodsType::AutoBoost);
    const int32_t high = DataManager::achieve.highStage;
    std::array<forge_rules::BoostState, 3> state;
    for (size_t i = 0; i < state.size(); ++i)
        state[i] = forge_rules::ReadBoost(rows[i], forever, high);
    isAutoSkill = state[0].on;
    isAutoReinforce = state[1].on;
    isAutoWakeup = state[2].on;

    // Both rates start again from 1 on each reading; without that the additions below would pile
    // up every second. They also fall back to 1 as soon as the boost ends.
    reinforceExpRate = 1;
    reinforceSpeedRate = 1;
    if (isAutoReinforce)
        for (const GoodsData& g : DataManager::shop.GetGoodsDatas(rows[1].goods)) {
            // goodsNum is a percentage on top of the normal rate, and several goods add up: 50
            // gives 1 + 50 x 0.01 = 1.5, and a further 20 gives 1.7.
            if (g.type == GoodsType::ReinforceExp) reinforceExpRate += float(g.goodsNum) * kPercent;
            if (g.type == GoodsType::ReinforceSpeed) reinforceSpeedRate += float(g.goodsNum) * kPercent;
        }

    for (int i = 0; i < int(state.size()); ++i)
        ShowBoost(Boost(i), state[size_t(i)], forever, rows[size_t(i)]);
    // The spirit casts each of its three skills that is unlocked and ready, without the locked-skill notice.
    if (auto* side = SideViewManager::I(); side && isAutoSkill) {
        side->UseSkill_1(false);
        side->UseSkill_2(false);
        side->UseSkill_3(false);
    }
}

// The struct holds references to the tab's own fields, so the layout can fill the widgets through
// it and ShowBoost can read them. Any place other than 1 or 2 yields the automatic skills.
TabReinforce::BoostWidgets TabReinforce::Boost(int place) {
    if (place == 1)
        return {iconAutoReinforce,  aniAutoReinforce,   spriteAutoReinforce,
                onOffAutoReinforce, labelAutoReinforce, lockAutoReinforce};
    if (place == 2)
        return {iconAutoWakeup, aniAutoWakeup, spriteAutoWakeup, onOffAutoWakeup, labelAutoWakeup, lockAutoWakeup};
    return {iconAutoSkill, aniAutoSkill, spriteAutoSkill, onOffAutoSkill, labelAutoSkill, lockAutoSkill};
}

void TabReinforce::CheckBoost() {
    const bool active = DataManager::shop.CheckExpBoost(true);
    if (auto* icon = iconExpBoost.TryGet()) icon->SetActive(active);
    auto* label = labelBoostExp.TryGet();
    if (!label) return;
    label->GetObject().SetActive(active);
    // An inactive boost leaves here, before the time left is worked out from its end.
    if (!active) return;
    const double left = double(DataManager::shop.boost_exp - Now());
    auto* texts = LocalizationManager::I();
    constexpr double kDay = 86400;
    // From a full day upwards the time is shown in days, below that as a clock: 90000 seconds take
    // the first form and 86399 the second.
    if (left >= kDay)
        label->SetText(texts ? texts->LoadText(Text_UI_Date, forge_rules::BoostDays(left)) : std::string());
    else
        label->SetText(forge_rules::BoostClock(left));
}

void TabReinforce::OnClickAutoWakepUp() {
    auto& rows = DataManager::shop.autoList.list;
    if (rows.size() < 3) return;
    engine::Ref<TabReinforce> self = GetRef<TabReinforce>();
    // The wake-up boost is row 2. When the video's callback runs, the boosts are read at once, so
    // the player need not wait for the next periodic check. The tab is held by reference and
    // tested, as it may have gone in the meantime.
    forge_ads::ShowBoostVideo(rows[2], [self] {
        if (!self) return;
        self->CheckAutoSkill();
        self->InfoUpdate();
    });
}

void TabReinforce::OnClickBoost(engine::Object* button) {
    if (auto* ui = UIManager::I()) ui->ShowAutoPopup(button);
}
