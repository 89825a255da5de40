/*
 * Lends pooled hit-point bars to fighters and drives the single boss bar held by the UI manager.
 * The fighter functions look up the bar through `BarOf`, which drops a stale reference first, so a
 * bar reused for another fighter is not touched. The boss functions find their widgets afresh on
 * each call and do nothing while these are absent.
 */
#include "forge_battle/field/field_bars.h"

#include "forge_battle/effects/hp.h"
#include "forge_battle/field/base_creature.h"
#include "foundation/ui/ui_manager.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/widget.h"

namespace field_bars {

namespace {
constexpr const char* kFriendFill = "bar_fill_green";
constexpr const char* kFoeFill = "bar_fill_red";
/// How far above a fighter's feet its bar floats, in interface units.
constexpr int kBarLift = 64;
/// The fighter's bar while it still follows the fighter. A bar that went back to its pool, and perhaps on to
/// another fighter, is forgotten.
Hp* BarOf(BaseCreature& creature) {
    Hp* bar = creature.HpSlider.TryGet();
    if (bar && bar->target.TryGet() == creature.object()) return bar;
    creature.HpSlider = {};
    return nullptr;
}

}  // namespace

void Take(BaseCreature& creature, Side side) {
    Hp* bar = BarOf(creature);
    if (!bar) {
        auto* ui = UIManager::I();
        bar = ui ? ui->CreateHpSlider(creature) : nullptr;
        if (!bar) return;
        creature.HpSlider = bar->GetRef<Hp>();
    }
    // The lift grows with the fighter: 64 at scale 1, 128 at scale 2. The scale is read here and
    // not followed later, so it must be set before this call.
    bar->SetPointY(int(kBarLift * creature.GetObject().localScale.y));
    bar->SetValue(creature.CheckHp());
    if (auto* slider = bar->silder.TryGet())
        if (auto* fill = dynamic_cast<engine::UISprite*>(slider->foreground.TryGet()))
            fill->SetSprite(side == Side::Friend ? kFriendFill : kFoeFill);
}

void Show(BaseCreature& creature, float value) {
    if (Hp* bar = BarOf(creature)) bar->SetValue(value);
}

void Release(BaseCreature& creature) {
    Hp* bar = BarOf(creature);
    // The pointer was fetched first, because clearing the reference loses the fighter's way to its
    // bar.
    creature.HpSlider = {};
    if (bar) bar->Remove();
}

void SetBossShown(bool shown) {
    auto* ui = UIManager::I();
    auto* bar = ui ? ui->BossHp.TryGet() : nullptr;
    if (!bar) return;
    bar->GetObject().SetActive(shown);
    if (!shown) return;
    bar->SetValue(1, false);
    if (auto* entrance = ui->BossHpTween.TryGet()) {
        // Rewinding first makes the entrance start from its beginning even if it was last left at
        // either end.
        entrance->ResetToBeginning();
        entrance->PlayForward();
    }
}

void ShowBoss(float ratio) {
    auto* ui = UIManager::I();
    if (auto* bar = ui ? ui->BossHp.TryGet() : nullptr) bar->SetValue(ratio);
}

// The bar's object stays active here; `SetBossShown(false)` is what switches it off.
void HideBoss() {
    auto* ui = UIManager::I();
    if (auto* entrance = ui ? ui->BossHpTween.TryGet() : nullptr) entrance->PlayReverse();
}

}  // namespace field_bars
