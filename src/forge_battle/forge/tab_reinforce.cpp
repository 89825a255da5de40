/*
 * Runs the forge tab: it puts one owned item on the anvil, wears down the smith's stamina, starts
 * his strokes and sells the item's level-up or rank-up. Open settles the item and the smith's
 * data, and InfoUpdate then redraws the picture and the offer, so a change to selectItemData has
 * to be followed by it, directly or through the info panel's callback. Update drives stamina,
 * sleep and strokes, while FixedUpdate re-reads the boosts that set the rates and flags used here.
 * Both stand still while isLoading is set. Purchases check the offer, then the currency, then pay,
 * and the item is changed after the payment has gone through.
 */
#include "forge_battle/forge/tab_reinforce.h"

#include <string>

#include "economy/items/grade.h"
#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/crafting/craft.h"
#include "economy/items/grade.h"
#include "economy/items/item.h"
#include "economy/shop/shop.h"
#include "economy/skills/skill.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/input/input_manager.h"
#include "foundation/resources/pool.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "forge_battle/forge/forge_texts.h"
#include "forge_battle/side_view/side_character.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "online/social/social_manager.h"
#include "screens/inventory/info_item.h"
#include "screens/inventory/popup_inven.h"
#include "platform/core/composite_format.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/graphics/particle_system.h"
#include "platform/ui/tween.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"

namespace {

constexpr const char* kSoundLevelUp = "Effect_Event_Up_Level";
constexpr const char* kSoundRankUp = "Effect_Event_Up_Grade";
constexpr const char* kStaminaFormat = "{0}/{1}";
constexpr const char* kSleeping = "zzz...";
constexpr const char* kAwake = "! ! !";
constexpr float kBladeTilt = -84;
constexpr float kBladeShift = 0;
constexpr float kStandLift = 40;

std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

// Widgets are held as references that may be empty, and an empty one is skipped. A reference to an
// object switches that object; a reference to a component switches the object that carries it, so
// the caller can pass either kind.
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
    if (auto* c = ref.TryGet()) {
        if constexpr (std::is_same_v<T, engine::Object>)
            c->SetActive(active);
        else
            c->GetObject().SetActive(active);
    }
}

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

}  // namespace

// Routines are started on the scene manager when there is one, so they hang on it and not on this
// tab. They get the tab as a reference because the host and the tab are then different things.
engine::Component* TabReinforce::LongLivedHost() {
    if (auto* scene = GameSceneManager::I()) return scene;
    return this;
}

void TabReinforce::Awake() {
    // Both rest positions are taken once here, since a shake moves the tab and the anvil item away
    // from them. OnDisable writes the same two values back.
    originPos = GetObject().localPosition;
    if (auto* item = anvilItem.TryGet()) anvilItemRest = item->localPosition;
    if (auto* p = ParticleLevelUp.TryGet()) p->Stop();
    if (auto* p = ParticleRankUp.TryGet()) p->Stop();
}

void TabReinforce::Open() {
    const int weaponId = DataManager::character.weaponId;
    // The id is stored as text, with the hero's weapon id as the default for a player who has
    // chosen nothing yet. Both lookups can fail, so selectItemData may be null from here on and
    // the methods below test it.
    std::string stored = DataManager::LOADDATA(SELECT_ID, std::to_string(weaponId));
    ItemPtr item = DataManager::inven.FindItemData(std::atoi(stored.c_str()));
    // A stored choice that is no longer owned falls back to the hero's weapon.
    if (!item) item = DataManager::inven.FindItemData(weaponId);
    selectItemData = item;
    // smithData has to be filled before InfoUpdate runs, because the hammer speed and the top
    // stamina are worked out from it.
    smithData = DataManager::blacksmith.data;
    UpdateStaminaInfo();
    engine::Ref<TabReinforce> self = GetRef<TabReinforce>();
    // The panel gets InfoUpdate as its callback, so a change in the panel redraws the anvil and
    // the offer too. Without a panel nothing would call it, hence the direct call. The callback
    // tests its reference first, as the tab may be gone by then.
    if (auto* info = infoItem.TryGet())
        info->Init({[self] {
                       if (self) self->InfoUpdate();
                   }},
                   selectItemData);
    else
        InfoUpdate();
    LongLivedHost()->StartRoutine(Wait(GetRef<TabReinforce>()));
}

void TabReinforce::Refresh() {
    InfoUpdate();
}

void TabReinforce::InfoUpdate() {
    if (selectItemData) {
        // With no item on the anvil both values keep what they had, so the stamina bar still has a
        // top to measure against.
        hammerSpeed = forge_rules::HammerSpeed(selectItemData->type, smithData);
        maxStamina = forge_rules::MaxStamina(smithData);
    }
    RedrawItem();
    ShowOffer();
    // The anvil item may be worn.
    if (auto* side = SideViewManager::I())
        if (auto* hero = side->character.TryGet()) hero->InfoUpdate();
}

void TabReinforce::RedrawItem() {
    if (!selectItemData) return;
    const ItemData& item = *selectItemData;
    if (auto* picture = anvilPicture.TryGet()) {
        picture->SetSprite(item.imageName);
        picture->MakePixelPerfect();
        // A blade lies along the anvil, hilt to the left; a shield or an order stands on it.
        const bool blade = item.type == ItemKind::WEAPON;
        picture->GetObject().localRotation = blade ? kBladeTilt : 0;
        // The place is written for both cases, as the same picture is reused: a blade left tilted
        // at -84 degrees would otherwise pass its pose on to the shield that replaces it.
        picture->GetObject().localPosition = blade ? glm::vec3(kBladeShift, 0, 0) : glm::vec3(0, kStandLift, 0);
    }
}

void TabReinforce::ShowOffer() {
    // Everything is switched off first and the one button on offer is switched on at the end, so a
    // button from the previous item can't stay behind whichever way the method leaves.
    SetActive(reinforceBtnEffect, false);
    SetActive(btnReinforce, false);
    SetActive(btnRankUp, false);
    offer = selectItemData ? forge_rules::OfferOf(*selectItemData) : forge_rules::Offer::None;
    ShowNextOffer();
    // Offer None also covers an empty anvil, so past this line selectItemData can be dereferenced.
    if (offer == forge_rules::Offer::None) return;
    const ItemData& item = *selectItemData;
    const bool levelUp = offer == forge_rules::Offer::LevelUp;
    costType = levelUp ? item.LevelUpCostType : item.RankupCostType;
    cost = levelUp ? engine::BigInt(item.GetLevelUpCost()) : engine::BigInt(item.GetRankUpCost());
    // The currency is looked for before its balance is read; one the inventory does not hold
    // counts as not affordable.
    bool affordable =
        DataManager::inven.money.contains(costType) && DataManager::inven.GetMoney(costType).Get() >= cost;
    SetActive(reinforceBtnEffect, affordable);
    // A price the player cannot pay yet reads in red; the press still tells what is missing.
    const engine::Color priceColour = affordable ? engine::theme::kText : engine::theme::kCannotPay;
    if (levelUp) {
        SetText(labelReinforceCost, Global::ConvertSIPrefixes(cost));
        if (auto* l = labelReinforceCost.TryGet()) l->color = priceColour;
        SetActive(btnReinforce, true);
    } else {
        if (auto* s = spriteRankUpCost.TryGet()) s->SetSprite(ResourceManager::GetMoneySpriteName(costType));
        SetText(labelRankUpCost, Global::ConvertSIPrefixes(cost));
        if (auto* l = labelRankUpCost.TryGet()) l->color = priceColour;
        SetActive(btnRankUp, true);
    }
}

void TabReinforce::ShowNextOffer() {
    // Below the top level the coming level-up is shown with its price; at the top, that no level is left to buy.
    // An item that levels by itself shows nothing here. Nothing here reacts to a press.
    const ItemData* item = selectItemData.get();
    // At level 10 of 10 `top` is true and `levels` false, so the top-level text stands alone
    // without a price. At level 4 of 10, for an item that can be levelled, `levels` is true and
    // the coming price is shown. With a level-up or rank-up on offer the plate stays hidden in
    // either case.
    const bool top = item && item->reinforce >= item->MaxLevel();
    const bool levels = item && item->isLevelUpAble && !top;
    const bool waiting = offer == forge_rules::Offer::None && (levels || top);
    SetActive(nextOffer, waiting);
    if (!waiting) return;
    SetText(labelNextOffer, TextOf(levels ? int(Text_UI_Levelup) : int(Text_Forge_TopLevel)));
    SetActive(nextOfferPrice, levels);
    if (!levels) return;
    if (auto* s = spriteNextOfferCost.TryGet())
        s->SetSprite(ResourceManager::GetMoneySpriteName(item->LevelUpCostType));
    SetText(labelNextOfferCost, Global::ConvertSIPrefixes(engine::BigInt(item->GetLevelUpCost())));
}

void TabReinforce::ChangeSelectItem(ItemPtr item) {
    if (!item) return;
    // The item is set before the panel is told, because InfoUpdate, the panel's callback, reads
    // selectItemData and would otherwise draw the old one. The id saved at the end is the one Open
    // reads back.
    selectItemData = item;
    if (auto* info = infoItem.TryGet())
        info->ChangeItem(item);
    else
        InfoUpdate();
    DataManager::SAVEDATA(SELECT_ID, std::to_string(item->id));
}

void TabReinforce::ChangeSelectItem(const ItemData* item) {
    // The record is exchanged for the inventory's shared pointer by its id; when the lookup finds
    // none, the other overload returns without touching the anvil.
    if (item) ChangeSelectItem(DataManager::inven.FindItemData(item->id));
}

bool TabReinforce::isSelect(int id) const {
    return selectItemData && selectItemData->id == id;
}

void TabReinforce::Update() {
    if (isLoading) return;
    const float dt = engine::Time::deltaTime;
    // At zero stamina the strokes and the wear both stop and just the sleep timer runs. The smith
    // gets up once it passes sleepMaxTime, 10 seconds by default, or on the next frame when
    // automatic wake-up is on.
    if (stamina <= 0) {
        sleepTimer += dt;
        if (sleepTimer > sleepMaxTime || isAutoWakeup) WakeUp();
        return;
    }
    staminaTimer += dt;
    if (staminaTimer > smithData.stamina_reduction_time_interval_second) {
        staminaTimer = 0;
        float endurance = DataManager::skill.GetSkillEffectValue(SkillEffectType::REINFORCE_STAMINA, SkillTarget::None,
                                                                 SkillEffectStat::NONE);
        // The drop is held at zero, so a large one can't leave a negative figure. With 5 left and
        // a drop of 8 the result is 0, which UpdateStaminaInfo turns into sleep.
        stamina = std::max(0, stamina - forge_rules::StaminaDrop(smithData.stamina_reduction_per_time, endurance));
        UpdateStaminaInfo();
    }
    autoHammeringCooltime -= dt;
    // Below zero a stroke is asked for on every frame, and Hammering turns the request down while
    // one is running or the smith sleeps. The cooldown is not reset here.
    if (autoHammeringCooltime < 0) Hammering();
}

void TabReinforce::FixedUpdate() {
    if (isLoading) return;
    // The fixed steps are added up until refreshMaxTime is reached, so the boosts are read about
    // once a second and not at every step.
    refreshTimer += engine::Time::fixedDeltaTime;
    if (refreshTimer < refreshMaxTime) return;
    refreshTimer = 0;
    CheckAutoSkill();
    CheckBoost();
}

void TabReinforce::UpdateStaminaInfo() {
    // The share is clamped to 0..1, and a top of zero gives an empty bar instead of a division by
    // zero. 250 of 1000 fills a quarter and reads "250/1000".
    if (auto* bar = sliderStamina.TryGet())
        bar->SetValue(maxStamina > 0 ? std::clamp(float(stamina) / float(maxStamina), 0.0f, 1.0f) : 0.0f, false);
    if (stamina <= 0) {
        // Sleep writes its own text into the same label, so the figures must not be written after
        // it.
        Sleep();
        return;
    }
    SetText(labelStamina, TextOf(Text_UI_Stat_Stamina) + " " + engine::FormatText(kStaminaFormat, stamina, maxStamina));
}

void TabReinforce::Sleep() {
    // With automatic wake-up the smith never lies down: isSleep stays as it was and no button
    // appears, and Update wakes him on its next frame because stamina is at zero.
    if (isAutoWakeup) return;
    isSleep = true;
    PlaySmithMove(SmithMove::Sleep, 1);
    SetText(labelStamina, kSleeping);
    SetActive(btnWakeUp, true);
}

float TabReinforce::PlaySmithMove(SmithMove move, float speed) {
    float length = 0;
    // Both layers get the same speed and move, or the arm would drift away from the body. The
    // length comes from the last layer present, and is 0 when there is none.
    for (auto* smith : {BlackSmith_Mid.TryGet(), BlackSmith_Top.TryGet()})
        if (smith) {
            smith->timeScale = speed;
            PlaySmith(*smith, move);
            length = SmithMoveLength(*smith);
        }
    return length;
}

void TabReinforce::WakeUp() {
    // Stamina is filled at once so that Update leaves its sleep branch on the next frame. This
    // body does not clear isSleep itself, and Hammering refuses strokes for as long as it is set.
    LongLivedHost()->StartRoutine(IWakeup(GetRef<TabReinforce>()));
    sleepTimer = 0;
    stamina = maxStamina;
    if (auto* bar = sliderStamina.TryGet()) bar->SetValue(1, false);
    SetText(labelStamina, kAwake);
    SetActive(btnWakeUp, false);
    SetActive(btnAutoWapeUp, false);
}

void TabReinforce::OnClickWakeUp() {
    WakeUp();
}

bool TabReinforce::Hammering() {
    if (isHammering || isSleep) return false;
    LongLivedHost()->StartRoutine(IHammering(GetRef<TabReinforce>(), false));
    return true;
}

int32_t TabReinforce::ReinforceItem(const BlackSmithData& data, bool userHammering) {
    if (!selectItemData) return 0;
    ItemData& item = *selectItemData;
    // The shop's boost triples automatic strokes but not the player's taps. With the boost running
    // and reinforceExpRate at 1.5, an automatic stroke counts 3 x 1.5 = 4.5 times and a tap 1.5
    // times.
    const float rate = !userHammering && DataManager::shop.CheckExpBoost(true) ? 3.0f : 1.0f;
    const int32_t gain = item.IncreaseExp(data, rate * reinforceExpRate);

    SkillEffectType second =
        item.type == ItemKind::WEAPON ? SkillEffectType::RANDOM_WEAPON_EXP : SkillEffectType::RANDOM_SHIELD_EXP;
    // An owned artifact gives a chance of a second gain, at `rate` without reinforceExpRate. It is
    // not added to the returned figure, which covers the first gain alone.
    if (ItemPtr artifact = DataManager::skill.FindSkillType(second))
        if (Global::IsSuccessPer(DataManager::skill.GetValue(artifact->skill_1, artifact->reinforce)))
            item.IncreaseExp(data, rate);
    if (auto* info = infoItem.TryGet()) info->InfoUpdate();

    for (const ItemPtr& order : DataManager::inven.deliveryList.list)
        order->IncreaseExp(data, 1);
    DataManager::craft.IncreaseExp(data);

    if (auto* input = InputManager::I()) input->Refresh();
    // The stroke has raised the anvil item, the orders and the materials, so all three stores are
    // written; leaving one out would lose its gain on the next load.
    DataManager::inven.SaveItem(item);
    DataManager::inven.deliveryList.Save();
    DataManager::inven.materialList.Save();
    return gain;
}

void TabReinforce::GainExp(int64_t amount) {
    if (!selectItemData) return;
    selectItemData->IncreaseExp(amount);
    if (auto* info = infoItem.TryGet()) info->InfoUpdate();
    for (const ItemPtr& order : DataManager::inven.deliveryList.list)
        order->IncreaseExp(amount);
    DataManager::craft.IncreaseExp(amount);
    DataManager::inven.SaveItem(*selectItemData);
    DataManager::inven.deliveryList.Save();
    DataManager::inven.materialList.Save();
    if (auto* tween = Tween_GainExp.TryGet()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (auto* input = InputManager::I()) input->Refresh();
}

void TabReinforce::OnClickReinforce() {
    // The offer is worked out afresh instead of trusting the `offer` field, because experience may
    // have come in since the button was last drawn.
    if (!selectItemData || forge_rules::OfferOf(*selectItemData) != forge_rules::Offer::LevelUp) return;
    ItemData& item = *selectItemData;
    const MoneyType type = item.LevelUpCostType;
    if (!DataManager::inven.money.contains(type)) return;
    // The payment is the last step that can refuse. It must stay ahead of ReinforceToExp, or a
    // player short of money would get the level for nothing.
    if (!DataManager::inven.GetMoney(type).AddValue(-engine::BigInt(item.GetLevelUpCost()), true)) return;

    item.ReinforceToExp();
    if (auto* info = infoItem.TryGet())
        info->InfoUpdate();
    else
        InfoUpdate();
    if (auto* sound = G_SoundManager::I()) sound->Play(kSoundLevelUp);
    ReinforceTween();
    LongLivedHost()->StartRoutine(IReinforce(GetRef<TabReinforce>()));
    if (auto* input = InputManager::I()) input->Refresh();
}

void TabReinforce::AutoLevelUp() {
    if (!selectItemData || forge_rules::OfferOf(*selectItemData) != forge_rules::Offer::LevelUp) return;
    const MoneyType type = selectItemData->LevelUpCostType;
    if (!DataManager::inven.money.contains(type)) return;
    // The balance is compared here first because OnClickReinforce goes straight to the payment.
    // The cheat flag skips the comparison and leaves the decision to that payment.
    const bool affordable = DataManager::inven.GetMoney(type).Get() >= engine::BigInt(selectItemData->GetLevelUpCost());
    if (affordable || Global::isCheatNoMoney) OnClickReinforce();
}

void TabReinforce::OnClickRankUp() {
    if (!selectItemData || forge_rules::OfferOf(*selectItemData) != forge_rules::Offer::RankUp) return;
    ItemData& item = *selectItemData;
    // The owned record and the successor are both fetched before any money moves, so a missing one
    // ends the method with the balance untouched.
    ItemPtr before = DataManager::inven.FindItemData(item.id);
    ItemPtr after = DataManager::item.MakeFresh(item.rankup_item_id);
    if (!before || !after) return;
    const MoneyType type = item.RankupCostType;
    if (!DataManager::inven.money.contains(type)) return;
    if (!DataManager::inven.GetMoney(type).AddValue(-engine::BigInt(item.GetRankUpCost()), true)) return;

    after->CheckReinforce();
    DataManager::inven.RankUp(before, after);
    // The inventory's own record of the new id is preferred, so that later gains go to the item
    // that gets saved; the fresh one serves if the lookup finds nothing.
    ItemPtr owned = DataManager::inven.FindItemData(after->id);
    ChangeSelectItem(owned ? owned : after);

    // selectItemData is already the successor at this point, so the event carries the new item's
    // name and grade.
    SocialManager::EventLog("rankup_item", {{"name", TextOf(selectItemData->nameid)},
                                            {"grade", std::string(ItemGradeName(selectItemData->grade))}});
    if (auto* ui = UIManager::I()) ui->ShowMessagePopup(TextOf(Text_UI_ItemPromote), TextOf(Text_UI_PromoteSuccess));
    if (auto* sound = G_SoundManager::I()) sound->Play(kSoundRankUp);
    if (auto* p = ParticleRankUp.TryGet()) p->Play();
    if (auto* input = InputManager::I()) input->Refresh();
}

void TabReinforce::OnClickOpenInven() {
    // The popup's choices are static fields and are filled before it is shown. An empty anvil
    // opens the weapon tab with no category and nothing selected.
    PopupInven::type = InvenType::Reinforce;
    PopupInven::targetType = MainSkillType::Character;
    PopupInven::selectItemData = selectItemData ? DataManager::inven.FindItemData(selectItemData->id) : nullptr;
    PopupInven::tab = selectItemData ? selectItemData->type : ItemKind::WEAPON;
    PopupInven::category = selectItemData ? selectItemData->category : ItemCategory::None;
    if (auto* ui = UIManager::I()) ui->ShowInvenPopup();
}

void TabReinforce::OnDisable() {
    // Hidden with the town: the anvil icon and the tab come back to rest, whatever shake was under way.
    GetObject().localPosition = originPos;
    if (auto* item = anvilItem.TryGet()) item->localPosition = anvilItemRest;
    Tab::OnDisable();
}
