/*
 * Shows a dungeon's enter popup and carries out its buttons: level-ups, floor choice, portal
 * switch, entry and sweep. Init binds it to a dungeon and its sweep goods, neither of which it
 * owns, and UpdateInfo redraws according to the dungeon's type. The draw methods also store the
 * prices, the able flags and selectFloor, which the click handlers then use, so a handler that
 * changes levels or the switch has to call UpdateInfo. ClickEnter runs CanEnter, takes the floor's
 * price, counts the entry, starts the run and closes, in that order.
 */
#include "screens/dungeon/popup_dungeon_enter.h"

#include <string>

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/rewards/reward.h"
#include "economy/shop/shop.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/input/input_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/tab.h"
#include "forge_battle/town/town_manager.h"
#include "platform/core/composite_format.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "screens/dungeon/button_look.h"
#include "screens/dungeon/dungeon_enter_rules.h"
#include "screens/dungeon/dungeon_texts.h"
#include "screens/dungeon/tab_dungeon.h"
#include "screens/dungeon/tab_dungeon_damage.h"
#include "screens/inventory/popup_inven.h"

namespace {

constexpr engine::Color kGrey = engine::Color::Rgba8(150, 150, 150);

std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

std::string Short(int64_t amount) {
    return Global::ConvertSIPrefixes(engine::BigInt(amount));
}

// An unset label is skipped, so layouts that lack some of the labels can share this class.
void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

void SetShown(engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

/// A price: the currency's icon, white when affordable and grey when not, and the short amount.
void DrawPrice(engine::UISprite* icon, engine::Label* amount, MoneyType type, int64_t cost, bool able) {
    if (icon) {
        icon->SetSprite(ResourceManager::GetMoneySpriteName(type));
        icon->color = able ? engine::Color::White() : kGrey;
    }
    if (amount) {
        amount->SetText(Short(cost));
        ResourceManager::SetLabel(able, amount);
    }
}

// The rewind lets a second click in quick succession play the animation from its start again.
void RestartTween(engine::Tween* tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
}

}  // namespace

void PopupDungeonEnter::Init(DungeonData& dungeon) {
    data = &dungeon;
    // Cleared first, so that a popup set up again for a dungeon without sweep goods does not keep
    // the previous ones.
    sweepData = nullptr;
    for (ShopData& goods : DataManager::shop.sweepList.list)
        if (goods.id == dungeon.sweep_shop_id) {
            // Points at the shop's own entry and not at a copy, so a later purchase acts on the
            // real goods.
            sweepData = &goods;
            break;
        }
    // Only a starting value: DrawInfinite sets it again from the portal switch.
    selectFloor = DataManager::inven.LevelPortal;
    dungeon.CheckTime();  // the entries left are shown after a reset that fell due while away
    UpdateInfo();
}

void PopupDungeonEnter::UpdateInfo() {
    if (!data) return;
    if (auto* s = spriteIcon.TryGet()) s->SetSprite(data->image);
    SetText(labelName, TextOf(data->nameid));
    if (auto* s = spriteReward.TryGet())
        s->SetSprite(ResourceManager::GetMoneySpriteName(dungeon_enter::RewardType(*data)));
    switch (data->type) {
        case DungeonType::Damage:
            DrawDamageInfo();
            SetShown(Option.TryGet(), false);
            break;
        case DungeonType::Finite:
            DrawFinite();
            break;
        case DungeonType::Infinite:
            DrawInfinite();
            break;
    }
    // Every redraw also saves. A handler that changed a level or the switch but skipped UpdateInfo
    // would skip this save too.
    DataManager::SaveAllData();
}

void PopupDungeonEnter::DrawDamageInfo() {
    DungeonDamage& record = DataManager::dungeon.damage;
    record.CheckTime();
    SetText(labelDesc, TextOf(data->descid));
    const auto ladder = DungeonDamage::Ladder(*data);
    // Without a ladder there is no rank to look up, and the best damage label is left untouched.
    if (ladder.empty()) return;
    std::string text = TextOf(Text_UI_DungeonBestDamage);
    text = engine::FormatText(text, std::to_string(record.best));
    const int rank = TabDungeon_Damage::ReachedRank(ladder, record.best);
    // A negative rank means none is reached, and the brackets are left out. The test has to come
    // before the cast, which would turn -1 into a huge index.
    if (rank >= 0) text += "(" + ladder[size_t(rank)]->reward_rank + ")";
    SetText(labelHighStage, text);
}

void PopupDungeonEnter::DrawFinite() {
    SetText(labelHighStage, engine::FormatText(TextOf(Text_UI_DungeonBestScore), data->highStage));
    SetShown(Option.TryGet(), false);
    // A stage of 0 means no floor has been picked yet, and the picker starts at the first.
    if (data->portalStage == 0) data->portalStage = 1;
    // This member is the picker's limit and can differ from data->highStage, the best floor. It
    // must be set before UpdatePortalCost, which compares the stage with it to grey the plus
    // button.
    highStage = dungeon_enter::PickerLimit(*data);
    UpdatePortalCost(data->portalStage);
    SweepDungeonInfo();
}

void PopupDungeonEnter::DrawInfinite() {
    const Inven& inven = DataManager::inven;
    SetText(labelHighStage, engine::FormatText(TextOf(Text_Dungeon_BestFloorMark), data->highStage));
    SetShown(Option.TryGet(), true);
    SetText(labelDungeonLevel, engine::FormatText("Lv.{0}", inven.LevelDungeon));
    SetText(labelPortalLevel, engine::FormatText("Lv.{0}", inven.LevelPortal));

    const dungeon_enter::Price level = dungeon_enter::DungeonLevelPrice(inven.LevelDungeon);
    // Kept for the click handler, which charges the price that was last drawn.
    dungeonCostType = level.type;
    dungeonCost = level.cost;
    isDungeonAble = dungeon_enter::Affordable(level);
    ShowAble(buttonDungeon.TryGet(), isDungeonAble);
    DrawPrice(spriteDungeonCostType.TryGet(), labelDungeonCost.TryGet(), dungeonCostType, dungeonCost, isDungeonAble);

    const dungeon_enter::Price portal = dungeon_enter::PortalLevelPrice(inven.LevelPortal);
    portalCostType = portal.type;
    portalCost = portal.cost;
    // False for lack of money as well as for lack of reach; OnClickLevelUp_Portal tests the money
    // again to tell the two apart.
    isPortalAble = dungeon_enter::Affordable(portal) &&
                   dungeon_enter::PortalWithinReach(inven.LevelPortal, inven.LevelDungeon, data->highStage);
    ShowAble(buttonPortal.TryGet(), isPortalAble);
    DrawPrice(spritePortalCostType.TryGet(), labelPortalCost.TryGet(), portalCostType, portalCost, isPortalAble);

    // Until the portal level reaches elevator_able_stage, the switch is locked and runs start at
    // floor 1. With a threshold of 10, portal level 7 starts at 1; portal level 12 starts at 12
    // with the switch on and at 1 with it off.
    isContinueAble = inven.LevelPortal >= data->elevator_able_stage;
    if (!isContinueAble) {
        ShowAble(buttonContinue.TryGet(), false);
        ResourceManager::SetLabel(false, labelContinue.TryGet());
        SetText(labelContinue, engine::FormatText(TextOf(Text_Dungeon_PortalFrom), data->elevator_able_stage));
        selectFloor = 1;
    } else {
        // Grey here stands for the switch being off; the button can still be pressed to turn it
        // on.
        ShowAble(buttonContinue.TryGet(), data->isContinue);
        ResourceManager::SetLabel(true, labelContinue.TryGet());
        SetText(labelContinue, TextOf(data->isContinue ? Text_Dungeon_PortalOn : Text_Dungeon_PortalOff));
        selectFloor = data->isContinue ? inven.LevelPortal : 1;
    }
    SetText(labelDungeonDesc, data->dungeon_reinforce_desc);
    SetText(labelPortalDesc, data->elevator_reinforce_desc);
    SetText(labelConfigDesc, data->elevator_config_desc);
    SweepDungeonInfo();
}

void PopupDungeonEnter::SweepDungeonInfo() {
    SetText(labelDesc, TextOf(data->descid));
    if (auto* entries = labelEnter.TryGet()) {
        const bool limited = data->enter_limit_num != 0;
        entries->GetObject().SetActive(limited);
        if (limited)
            entries->SetText(
                engine::FormatText("{0} / {1}", data->enter_limit_num - data->enter_num, data->enter_limit_num));
        else if (auto* desc = labelEnterDesc.TryGet())
            desc->GetObject().localPosition = {0, 1, 0};
    }
    // A dungeon with no sweep goods in the shop (the damage dungeon) offers no sweep: the entry takes the middle.
    if (auto* b = buttonSweep.TryGet()) b->GetObject().SetActive(sweepData != nullptr);
    if (auto* b = buttonEnter.TryGet(); b && !sweepData) b->GetObject().localPosition.x = 0;
    // Also false when there are no sweep goods, so the pointer is never followed in that case.
    const bool free = sweepData && sweepData->FreebuyEnable();
    if (auto* l = labelSweepFree.TryGet()) l->GetObject().SetActive(free);
    if (auto* l = labelSweepCost.TryGet()) l->GetObject().SetActive(!free);
    if (auto* s = spriteSweep.TryGet()) s->GetObject().SetActive(!free);
    // A sweep needs a best floor to repeat and an entry left: with 3 of 3 entries used it is
    // greyed even if it is free.
    const bool able = data->highStage != 0 && (!data->enter_limit || data->enter_num < data->enter_limit_num);
    if (sweepData && !free)
        DrawPrice(spriteSweep.TryGet(), labelSweepCost.TryGet(), sweepData->cost_type, sweepData->cost, able);
    if (auto* b = buttonSweep.TryGet()) ShowAble(b, able);
    ResourceManager::SetLabel(able, labelSweep.TryGet());
    ResourceManager::SetLabel(able, labelSweepFree.TryGet());
}

// Moves the floor picker to a stage and shows its price. The other dungeon types are turned away
// because they use the same labels for the portal level-up.
void PopupDungeonEnter::UpdatePortalCost(int32_t stage) {
    if (!data || data->type != DungeonType::Finite) return;
    const StageData* row = dungeon_enter::FloorRow(*data, stage);
    // A floor without a row leaves the labels and the chosen stage as they were, so the picker
    // never rests on a floor it cannot price.
    if (!row) return;
    // A floor that costs nothing to start from says so instead of showing a bare 0.
    const bool free = row->portal_cost == 0;
    if (auto* icon = spritePortalCostType.TryGet()) icon->GetObject().SetActive(!free);
    if (free)
        SetText(labelPortalCost, TextOf(Text_UI_Free));
    else
        DrawPrice(spritePortalCostType.TryGet(), labelPortalCost.TryGet(), row->portal_cost_type, row->portal_cost,
                  true);
    SetText(labelPortalLevel, std::to_string(stage));
    // Stored in the dungeon, so the choice survives closing the popup, and ClickEnter and StartRun
    // read it from there.
    data->portalStage = stage;
    if (auto* b = buttonPortalMinus.TryGet()) ShowAble(b, stage > 1);
    // With a limit of 5, the plus button greys at stage 5 and the minus button at stage 1.
    if (auto* b = buttonPortalPlus.TryGet()) ShowAble(b, stage < highStage);
}

void PopupDungeonEnter::ClickPortalMinus() {
    // The picker stops at the first floor.
    if (data && data->portalStage > 1) UpdatePortalCost(data->portalStage - 1);
}

void PopupDungeonEnter::ClickPortalPlus() {
    // The limit is tested here as well because the greyed button still reacts.
    if (data && data->portalStage < highStage) UpdatePortalCost(data->portalStage + 1);
}

void PopupDungeonEnter::OnClickLevelUp_Dungeon() {
    auto* ui = UIManager::I();
    if (!isDungeonAble) {
        if (ui) ui->ShowWarningPopup(TextOf(Text_Dungeon_CannotAfford));
        return;
    }
    // The money is taken before the level rises, so a payment that fails leaves the level as it
    // was. The cost is widened to 64 bits before the sign is changed.
    if (!DataManager::inven.GetMoney(dungeonCostType).AddValue(engine::BigInt(-int64_t(dungeonCost)), true)) return;
    RestartTween(tweenReinforceDungeon.TryGet());
    Inven& inven = DataManager::inven;
    inven.LevelDungeon += Global::T_Dungeon_Increase;
    // Reports the new level itself, not the amount it rose by.
    DataManager::achieve.SetValue(engine::BigInt(inven.LevelDungeon), AchieveCategory::DungeonLevel, 0, true);
    UpdateInfo();
}

void PopupDungeonEnter::OnClickLevelUp_Portal() {
    auto* ui = UIManager::I();
    Inven& inven = DataManager::inven;
    // Money is tested first because isPortalAble is false in both cases. This order gives the
    // player the right reason: too little money here, the reach limit below.
    if (!dungeon_enter::Affordable({portalCostType, portalCost})) {
        if (ui) ui->ShowWarningPopup(TextOf(Text_Dungeon_CannotAfford));
        return;
    }
    if (!isPortalAble) {
        if (ui) ui->ShowInfoPopup(TextOf(Text_Dungeon_PortalLimit));
        return;
    }
    // As with the dungeon level, nothing is raised unless the payment goes through.
    if (!inven.GetMoney(portalCostType).AddValue(engine::BigInt(-int64_t(portalCost)), true)) return;
    RestartTween(tweenReinforcePortal.TryGet());
    inven.LevelPortal += Global::T_Portal_Increase;
    selectFloor = inven.LevelPortal;
    DataManager::achieve.SetValue(engine::BigInt(inven.LevelPortal), AchieveCategory::DungeonPortal, 0, true);
    UpdateInfo();
}

void PopupDungeonEnter::ClickSelectCurrentFloor() {
    if (!data || !isContinueAble || DataManager::inven.LevelPortal < data->elevator_able_stage) return;
    data->isContinue = !data->isContinue;
    // Redrawing also recomputes selectFloor, so the next run starts where the switch now says.
    UpdateInfo();
}

// Runs before anything is paid or counted, and each refusal tells the player why. The caller must
// make sure that data is set.
bool PopupDungeonEnter::CanEnter() {
    auto* ui = UIManager::I();
    if (data->LimitReached()) {
        if (ui) ui->ShowMessagePopup(TextOf(Text_UI_Notice), TextOf(Text_UI_EnterLimit));
        return false;
    }
    bool triangleFull = false;
    // Only dungeons played on the field are held back by a full rune bag.
    if (dungeon_enter::IsFieldDungeon(*data) && dungeon_enter::RuneBagFull(triangleFull)) {
        if (ui)
            ui->ShowMessagePopup(TextOf(Text_UI_LackInven), TextOf(Text_UI_LackInvenDesc), TextOf(Text_UI_Shortcut),
                                 [triangleFull] {
                                     // The old request is cleared before the page is chosen, and
                                     // all the choices are in place before the inventory opens.
                                     // The shape is captured by value because the player answers
                                     // the message after this method has returned.
                                     PopupInven::ResetRequest();
                                     PopupInven::tab = ItemKind::RUNE;
                                     // When both shapes are full, the triangle page opens.
                                     PopupInven::category =
                                         triangleFull ? ItemCategory::RuneTriangle : ItemCategory::RuneSquare;
                                     PopupInven::type = InvenType::Character;
                                     PopupInven::targetType = MainSkillType::Character;
                                     PopupInven::selectItemData = nullptr;
                                     if (auto* u = UIManager::I()) u->ShowInvenPopup();
                                 },
                                 {});
        return false;
    }
    // A dungeon whose table gives it no floor cannot start; nothing is paid or counted for it.
    if (dungeon_enter::HasFloors(*data)) return true;
    if (ui) ui->ShowWarningPopup(TextOf(Text_Dungeon_NoFloors));
    return false;
}

void PopupDungeonEnter::ClickEnter() {
    if (!data || !CanEnter()) return;
    // Only dungeons with ranged floors charge for the starting floor; the others go straight on to
    // the entry.
    if (data->stage_group_id != 0)
        for (const StageData* row : DataManager::stage.GetDungeonListData(data->stage_group_id))
            if (row->field_start_num <= data->portalStage && data->portalStage <= row->field_end_num) {
                // A free floor does not touch the wallet. If the payment fails the method stops
                // here, with no entry counted and the popup still open.
                if (row->portal_cost != 0 && !DataManager::inven.GetMoney(row->portal_cost_type)
                                                  .AddValue(engine::BigInt(-row->portal_cost), true))
                    return;
                break;
            }
    data->Enter();
    // The used entry is saved before the run starts, so leaving during the run does not give it
    // back.
    DataManager::dungeon.SaveData();
    Inven::CheckInvenCommonData();
    // StartRun reads data and selectFloor from this popup, so closing comes after it.
    StartRun();
    Close();
}

void PopupDungeonEnter::StartRun() {
    auto* ui = UIManager::I();
    // Runs on the field need the spirit's stage set before the scene changes. The lambda is called
    // at once, within this method, so capturing this is enough.
    auto toField = [this, ui](int32_t firstFloor) {
        DataManager::spirit.isClear = false;
        DataManager::spirit.currentStage = firstFloor;
        if (ui) ui->UpdateDungeonStage(firstFloor, *data);
        GameSceneManager::ChangeScene(GameSceneManager::Scene::GAME);
    };
    if (data->type == DungeonType::Infinite) {
        // The field is given one less than the chosen floor: floor 12 becomes 11 and floor 1
        // becomes 0.
        toField(selectFloor - 1);
        return;
    }
    auto* side = SideViewManager::I();
    if (data->type == DungeonType::Damage) {
        // Brings the daily record up to date before best_daily goes to the tab's panel below.
        DataManager::dungeon.damage.CheckTime();
        if (side) side->LoadDungeon(*data, 1);
        if (auto* town = TownManager::I())
            if (auto* tab = dynamic_cast<TabDungeon*>(town->tabDungeon.TryGet()))
                tab->InitDamagePanel(*data, DataManager::dungeon.damage.best_daily);
        if (auto* input = InputManager::I()) input->Refresh();
        return;
    }
    if (data->stage_group_id != 0) {
        // Starts at the picked floor, the same one ClickEnter charged for.
        if (side) side->LoadDungeon(*data, data->portalStage);
        if (auto* input = InputManager::I()) input->Refresh();
        return;
    }
    toField(0);
}

void PopupDungeonEnter::ClickSweep() {
    if (!data) return;
    auto* ui = UIManager::I();
    if (!ui) return;
    // Without a best floor there is nothing to sweep, and this is told before the entry limit is
    // looked at.
    if (data->highStage == 0) {
        ui->ShowMessagePopup(TextOf(Text_UI_Notice), TextOf(Text_UI_SweepCondition));
        return;
    }
    if (data->LimitReached()) {
        ui->ShowMessagePopup(TextOf(Text_UI_Notice), TextOf(Text_UI_EnterLimit));
        return;
    }
    // The purchase may finish after the popup has gone (a video): the sweep belongs to the dungeon, not the popup.
    engine::Ref<PopupDungeonEnter> self = GetRef<PopupDungeonEnter>();
    // Dungeon and goods are copied out of the popup, so neither callback has to reach through it
    // for them.
    DungeonData* dungeon = data;
    ShopData* goods = sweepData;
    ui->ShowYesNoPopup(TextOf(Text_UI_Notice), TextOf(Text_UI_SweepDesc), [self, dungeon, goods] {
        // A dungeon without sweep goods ends here, with nothing bought or swept.
        if (!goods) return;
        goods->Purchase([self, dungeon](PurchaseResult result) {
            if (result != PurchaseResult::Success) {
                if (auto* u = UIManager::I()) u->ShowWarningPopup(Text_UI_NoMoney);
                return;
            }
            // The sweep happens only after a successful purchase, and whether or not the popup is
            // still there; the redraw after it needs the popup.
            dungeon->Sweep();
            if (self) self->UpdateInfo();
        });
    });
}

void PopupDungeonEnter::ClickDungeonInfo() {
    if (auto* ui = UIManager::I(); ui && data) ui->ShowDungeonInfoPopup(*data);
}
