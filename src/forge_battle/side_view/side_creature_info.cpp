/*
 * Fills a fighter's panel from a stat record, the hit points and an icon name, passing over
 * widgets that aren't set. UpdateInfo does the shared work; the undying and hero variants call it
 * first and then write over parts of the result, so that order matters. The hero's variant also
 * ties the name label to the login event.
 */
#include "forge_battle/side_view/side_creature_info.h"

#include "economy/creatures/object_data.h"
#include "foundation/text/localization_manager.h"
#include "online/social/social_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/ui_sprite.h"

namespace {

constexpr const char* kNoIcon = "none";
constexpr const char* kGuest = "GUEST";
constexpr const char* kEndless = "\u221e";

std::string NameOf(const ObjectData& record) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(record.nameid) : std::string();
}

float Ratio(const engine::BigInt& hp, int64_t max) {
    // 30 of 120 hit points give 0.25. A maximum of 0 or less gives an empty bar instead of a
    // division by zero.
    if (max <= 0) return 0;
    return float(hp.ToDouble() / double(max));
}

}  // namespace

void SideCreatureInfo::UpdateInfo(const ObjectData* record, const engine::BigInt& hp, std::string_view icon) {
    auto* face = spriteIcon.TryGet();
    auto* dead = spriteIconDie.TryGet();
    auto* name = labelName.TryGet();
    auto* atk = labelAtk.TryGet();
    auto* hpText = labelHp.TryGet();
    auto* bar = sliderHp.TryGet();
    if (hideWhenEmpty) GetObject().SetActive(record != nullptr);
    if (!record) {
        if (face) face->SetSprite(kNoIcon);
        if (dead) dead->GetObject().SetActive(false);
        for (auto* label : {name, atk, hpText})
            if (label) label->SetText("");
        if (bar) bar->SetValue(0);
        return;
    }
    if (face) face->SetSprite(icon);
    // The marker appears at 0 hit points and goes again when the panel is given a living fighter.
    if (dead) dead->GetObject().SetActive(hp <= 0);
    if (name) name->SetText(NameOf(*record));
    if (atk) atk->SetText(std::to_string(record->atk));
    if (hpText) hpText->SetText(hp.ToString());
    if (bar) bar->SetValue(Ratio(hp, record->hp));
}

void SideCreatureInfo::UpdateInfoUndying(const ObjectData* record, std::string_view icon) {
    UpdateInfo(record, record ? engine::BigInt(record->hp) : engine::BigInt(0), icon);
    // Replaces the marker, number and bar that UpdateInfo has just derived from the hit points.
    if (auto* dead = spriteIconDie.TryGet()) dead->GetObject().SetActive(false);
    if (auto* hpText = labelHp.TryGet()) hpText->SetText(kEndless);
    if (auto* bar = sliderHp.TryGet()) bar->SetValue(1);
}

void SideCreatureInfo::UpdateCharacterInfo(const ObjectData* record, const engine::BigInt& hp, std::string_view icon) {
    UpdateInfo(record, hp, icon);
    if (record) {
        if (auto* level = labelLevel.TryGet()) level->SetText("Lv." + std::to_string(record->level));
        if (auto* exp = sliderExp.TryGet())
            exp->SetValue(record->needExp > 0 ? float(double(record->exp) / double(record->needExp)) : 0);
    }
    // The listener is added once, however often the panel is refreshed. Without a social manager
    // the function stays unset, so the next refresh tries again.
    if (!updateUserName) {
        auto* social = SocialManager::I();
        if (!social) {
            if (auto* name = labelName.TryGet()) name->SetText(kGuest);
            return;
        }
        // The callback holds a reference to the label and tests it at each call, since login may
        // finish after the label has gone.
        engine::Ref<engine::Label> label = labelName;
        updateUserName = [label] {
            auto* s = SocialManager::I();
            if (auto* l = label.TryGet(); l && s) l->SetText(s->UserName);
        };
        social->onLoginFinish.Add(*this, updateUserName);
    }
    // UpdateInfo has just written the record's name, so the player's name must be put back at each
    // refresh.
    updateUserName();
}
