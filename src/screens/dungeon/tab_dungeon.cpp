/*
 * Switches the tab between the dungeon list, a finite run's card and the damage panel, according
 * to the run SideViewManager reports. Open rebuilds the list and then runs InfoUpdate, while
 * Refresh runs InfoUpdate alone, so rows are created only on opening. The game speed is kept in
 * DataManager::dungeon, and SetDungeonSpeed passes it to the clock and the button together.
 */
#include "screens/dungeon/tab_dungeon.h"

#include <algorithm>

#include "economy/stages/dungeon_data.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/clock/time_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/composite_format.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_sprite.h"
#include "screens/dungeon/dungeon_item.h"
#include "screens/dungeon/tab_dungeon_damage.h"

namespace {
constexpr const char* kSlowButton = "small_botton_gray";
constexpr const char* kSlowButtonPressed = "small_botton_gray_1";
constexpr const char* kFastButton = "small_gold_botton";
constexpr const char* kFastButtonPressed = "small_gold_botton_1";
}  // namespace

void TabDungeon::Open() {
    BuildList();
    InfoUpdate();
    if (auto* panel = damageDungeon.TryGet())
        DataManager::dungeon.damage.onRefresh.Add(*panel, [panel] { panel->Refresh(); });
}

void TabDungeon::Refresh() {
    InfoUpdate();
}

void TabDungeon::BuildList() {
    auto* rows = grid.TryGet();
    if (!rows || !makeItem) return;
    // Walks a copy of the child list, so destroying rows cannot upset the loop, and spares the
    // template row, which sits in the same grid.
    for (engine::Object* child : std::vector<engine::Object*>(rows->GetObject().Children()))
        if (!scrollItem || child != &scrollItem->GetObject()) engine::Object::Destroy(child);
    items_.clear();
    for (DungeonData& dungeon : DataManager::dungeon.dungeons.list) {
        DungeonItem* item = makeItem(&rows->GetObject());
        if (!item) continue;
        // Rows are named by their dungeon, so a script or the tutorial finds the same row whatever the order.
        item->GetObject().SetName("DungeonItem" + std::to_string(dungeon.id));
        item->GetObject().SetActive(true);
        item->Init(dungeon);
        items_.push_back(item->GetRef<DungeonItem>());
    }
    if (auto* view = scrollView.TryGet()) view->ResetPosition();
    rows->Reposition();
}

void TabDungeon::InfoUpdate() {
    auto* side = SideViewManager::I();
    DungeonData* run = side ? side->GetDungeonData() : nullptr;
    auto show = [](const auto& ref, bool shown) {
        if (auto* o = ref.TryGet()) o->GetObject().SetActive(shown);
    };
    if (auto* o = outDungeon.TryGet()) o->SetActive(!run);
    // A damage run leaves both outDungeon and inDungeon off; without a run, only outDungeon is on.
    if (auto* o = inDungeon.TryGet()) o->SetActive(run && run->type != DungeonType::Damage);
    show(damageDungeon, run && run->type == DungeonType::Damage);
    if (!run) return;
    if (run->type == DungeonType::Damage) {
        if (auto* panel = damageDungeon.TryGet()) panel->UpdateDamage(DataManager::dungeon.damage.current);
        return;
    }
    if (auto* icon = spriteIcon.TryGet()) {
        icon->SetSprite(run->image);
        icon->MakePixelPerfect();
        // Scales the longer side to kIconSide and keeps the proportions: a 200 by 100 sprite
        // becomes 160 by 80. The size is read after the new sprite is set, and a zero size is left
        // alone to avoid dividing by it.
        const float side = std::max(icon->size.x, icon->size.y);
        if (side > 0) icon->size *= kIconSide / side;
    }
    auto* texts = LocalizationManager::I();
    if (auto* l = labelName.TryGet(); l && texts) l->SetText(texts->LoadText(run->nameid));
    if (auto* l = labelBest.TryGet(); l && texts) l->SetText(texts->LoadText(Text_UI_DungeonBestScore, run->highStage));
    if (auto* l = labelReward.TryGet())
        l->SetText(Global::ConvertSIPrefixes(engine::BigInt(side->GetDungeonRewardNum())));
    if (auto* s = spriteRewardType.TryGet())
        s->SetSprite(ResourceManager::GetMoneySpriteName(side->GetDungeonRewardType()));
    // Reapplies the stored speed on each update of a finite run, which brings the clock and the
    // button into line with it.
    SetDungeonSpeed(DataManager::dungeon.gameSpeed);
}

void TabDungeon::SetDungeonSpeed(float speed) {
    DataManager::dungeon.gameSpeed = speed;
    if (auto* clock = TimeManager::instance) clock->SetTimeScale(speed);
    const bool slow = speed == 1;
    if (auto* b = btnGameSpeed.TryGet()) {
        b->normalSprite = slow ? kSlowButton : kFastButton;
        b->pressedSprite = slow ? kSlowButtonPressed : kFastButtonPressed;
    }
    if (auto* l = labelGameSpeed.TryGet()) {
        // The caption names the fast rate at either speed; the gradient and the sprites tell which
        // speed is on.
        l->style.gradient = slow;
        if (auto* texts = LocalizationManager::I()) l->SetText(texts->LoadText(Text_UI_GameSpeedRate, kFastSpeed));
    }
}

void TabDungeon::OnClickDungeonSpeed() {
    // Any speed other than exactly 1 goes back to 1, so clicks alternate between 1 and 2. Saving
    // happens here and not in SetDungeonSpeed, which InfoUpdate also calls on redraws.
    SetDungeonSpeed(DataManager::dungeon.gameSpeed == 1 ? float(kFastSpeed) : 1.0f);
    DataManager::dungeon.SaveData();
}

void TabDungeon::InitDamagePanel(const DungeonData& dungeon, int64_t cursor) {
    if (auto* panel = damageDungeon.TryGet()) panel->Init(dungeon, cursor);
}
