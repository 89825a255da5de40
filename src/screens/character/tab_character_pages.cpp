/*
 * Fills the hero, spirit and blacksmith pages from the records in DataManager. A page redraws
 * itself when it is enabled, provided the game has loaded, and its InfoUpdate can also be called
 * directly. The hero and spirit pages first draw what is their own, then pass their character to
 * the shared InfoUpdate, which remembers it in `target`, writes the stats and fills the four
 * slots. The arrows later call UpdatePage alone, which relies on that remembered target. The
 * blacksmith page stands apart and combines the smith's row with the sums of skill effects.
 */
#include "screens/character/tab_character_pages.h"

#include <cmath>

#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/items/black_smith.h"
#include "economy/runes/rune.h"
#include "economy/skills/skill.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/composite_format.h"
#include "platform/core/numbers.h"
#include "platform/core/object.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/ui/kit.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/widget.h"
#include "screens/character/character_item.h"
#include "screens/character/tab_character_item.h"
#include "screens/screen_parts.h"

namespace {

using screens::UiText;

// A ref with no label behind it is skipped, so a page can be drawn even if some of its labels are
// not wired.
void SetText(const engine::Ref<engine::Label>& ref, const std::string& text) {
    if (auto* l = ref.TryGet()) l->SetText(text);
}

/// A stat with a fraction: at most two decimals, so that sums of float bonuses read as the player expects.
/// The slot record of a worn rune; null when none is set.
const RuneData* WornRune(int32_t pk) {
    // Key 0 stands for no rune, so the list is not searched for it.
    return pk ? DataManager::inven.runeList.Find(pk) : nullptr;
}

}  // namespace

// The OnEnable methods ask this, but the InfoUpdate methods do not, so a direct caller has to be
// sure of it himself.
bool CharacterPagesReady() {
    return GameSceneManager::isLoaded;
}

// Rounds to hundredths and lets the format print the rest: 7.9449 becomes 794.49, then 794, then
// "7.94". Percent uses the same figure and adds the sign without scaling, so 12.5 reads "12.5%".
std::string TabCharacter_Tab::Decimal(float value) {
    constexpr float kHundredths = 100;
    return engine::FormatText("{0}", float(std::round(value * kHundredths) / kHundredths));
}

// The colour code is closed right after the name, so the value keeps the label's own colour. The
// value arrives as finished text.
std::string TabCharacter_Tab::StatLine(int nameId, const std::string& value) {
    return engine::FormatText("[FFC466]{0}[-] {1}", UiText(nameId), value);
}

void TabCharacter_Tab::InfoUpdate(Character& character) {
    // Kept as a plain pointer for later page turns, so the character must outlive the page; the
    // pages here pass the ones held by DataManager.
    target = &character;
    const ObjectData& stats = character.objectData;
    // Without a localization manager the name is empty and the rest of the line is still written.
    auto* texts = LocalizationManager::I();
    const std::string rowName = texts ? texts->LoadText(character.characterData.nameid) : std::string();
    SetText(infoName, engine::FormatText("{0} [Max Lv.{1}]", rowName, character.characterData.max_level));
    SetText(infolevel, engine::FormatText("Lv.{0}", stats.level));
    // The division is done in double, as whole numbers would give 0 until the level is full: 50 of
    // 200 gives 0.25. A needExp of 0 gives an empty bar instead of a division by zero.
    if (auto* bar = sliderExp.TryGet())
        bar->SetValue(stats.needExp > 0 ? float(double(stats.exp) / double(stats.needExp)) : 0.0f);
    SetText(infoAtk, StatLine(Text_UI_Stat_Attack, std::to_string(stats.atk)));
    SetText(infoHp, StatLine(Text_UI_Stat_HP, std::to_string(stats.hp)));
    SetText(infoAtkSpeed, StatLine(Text_UI_Stat_AttackSpd, Decimal(stats.attackSpeed)));
    SetText(infoMoveSpeed, StatLine(Text_UI_Stat_MoveSpd, Decimal(stats.moveSpeed)));
    SetText(infoCritical, StatLine(Text_UI_Stat_CritRate, Percent(stats.criticalPer)));
    SetText(infoDodge, StatLine(Text_UI_Stat_DodgeRate, Percent(stats.dodgePer)));
    // Passes the current page, so a redraw refreshes the slots without turning back to the first
    // page.
    UpdatePage(pageNum);
}

void TabCharacter_Tab::UpdatePage(int n) {
    // With two pages both arrows flip between them: from page 0 the left one asks for (0 + 1) % 2
    // = 1 and the right one for (0 + 3) % 2 = 1. A number out of range leaves pageNum alone, but
    // the slots are still redrawn.
    if (n == 0 || n == 1) pageNum = n;
    SetText(infoPage, engine::FormatText("{0} / 2", pageNum + 1));
    // Before the first InfoUpdate there is no character to show, so just the page number is
    // written.
    if (!target) return;
    auto slot = [this](int i) { return slots[size_t(i)].TryGet(); };
    // Both pages write all four slots, so nothing from the other page is left standing. Worn items
    // are passed as plain pointers, and a null one shows the slot as empty.
    if (pageNum == 0) {
        if (auto* s = slot(0)) s->Init(ItemKind::WEAPON, ItemCategory::None, target->weapon.get());
        if (auto* s = slot(1)) s->Init(ItemKind::SHIELD, ItemCategory::None, target->shield.get());
        if (auto* s = slot(2)) s->Init(ItemKind::ACC, ItemCategory::Aura, target->aura.get());
        if (auto* s = slot(3)) s->Init(ItemKind::ACC, ItemCategory::Ring, target->ring.get());
        return;
    }
    // Runes are worn by key rather than by pointer, so they are looked up in the inventory at each
    // redraw.
    if (auto* s = slot(0)) s->Init(ItemCategory::RuneTriangle, WornRune(target->runeTrianglePK));
    if (auto* s = slot(1)) s->Init(ItemCategory::RuneSquare, WornRune(target->runeSquarePK));
    // The spirit has no outfit, so this place holds a slot for the hero alone.
    if (auto* s = slot(2)) {
        if (target->characterData.type == CharacterType::Spirit)
            s->InitEmpty();
        else
            s->Init(ItemKind::COSTUME, ItemCategory::None, target->costume.get());
    }
    if (auto* s = slot(3)) s->InitEmpty();
}

// The previewed outfit goes to the figure only; the slots still show what the hero really wears,
// because they are filled from his record.
void TabCharacter_Character::InfoUpdate(const ItemPtr& costume) {
    Character& hero = DataManager::character;
    if (auto* c = character.TryGet()) c->Init(hero, nullptr, nullptr, costume);
    // Needs a form that can still evolve and a level at that form's maximum: with a maximum of 50,
    // level 49 is not enough.
    isEvolutionAble = hero.characterData.is_evolve_able && hero.objectData.level >= hero.characterData.max_level;
    if (auto* b = buttonEvolve.TryGet()) engine::kit::SetAffordable(b, isEvolutionAble);
    if (auto* l = labelEvolve.TryGet()) ResourceManager::SetLabel(isEvolutionAble, l);
    const CharacterData& row = hero.characterData;
    // In the last form a text takes the place of the price, and the money icon beside it is
    // hidden.
    SetText(labelCost, row.is_evolve_able ? Global::ConvertSIPrefixes(row.evolve_cost) : UiText(Text_UI_MaxEvolve));
    if (auto* s = spriteCostType.TryGet()) {
        s->GetObject().SetActive(row.is_evolve_able);
        s->SetSprite(ResourceManager::GetMoneySpriteName(row.evolve_cost_type));
    }
    // The qualified name is needed because this class's own InfoUpdate hides the one in the base.
    TabCharacter_Tab::InfoUpdate(hero);
}

// Opens the popup whether or not the hero can evolve yet; isEvolutionAble is not checked here.
void TabCharacter_Character::OnClickEvolution() {
    if (auto* ui = UIManager::I()) ui->ShowEvolutionPopup();
}

void TabCharacter_Character::OnEnable() {
    if (CharacterPagesReady()) InfoUpdate();
}

void TabCharacter_Spirit::InfoUpdate() {
    Character& spirit = DataManager::spirit;
    if (auto* c = character.TryGet()) c->Init(spirit);
    // Sets `target` to the spirit, which is what makes UpdatePage leave out the outfit slot.
    TabCharacter_Tab::InfoUpdate(spirit);
}

void TabCharacter_Spirit::OnEnable() {
    if (CharacterPagesReady()) InfoUpdate();
}

void TabCharacter_Reinforce::Start() {
    // The figure takes over the layer of the UI root above it; if either is absent, its layer
    // stays as it was.
    if (auto* smith = balcksmith.TryGet())
        if (auto* root = GetObject().GetComponentInParent<engine::UIRoot>())
            smith->GetObject().layer = root->GetObject().layer;
    auto* back = background.TryGet();
    // Without a backdrop there is no drawing order to follow, so no handler is added.
    if (!back) return;
    // The smith is a world figure: he sorts just above the interface backdrop he stands on.
    back->onDrawn.Add(*this, [this](int order) {
        if (auto* smith = balcksmith.TryGet()) smith->renderQueue = order + 1;
    });
}

void TabCharacter_Reinforce::InfoUpdate() {
    const BlackSmithData& row = DataManager::blacksmith.data;
    Skill& skills = DataManager::skill;
    // Asks for the summed effect of one skill type with no narrower target or stat; all skill
    // figures on this page come through here.
    auto sum = [&skills](SkillEffectType type) {
        return skills.GetSkillEffectValue(type, SkillTarget::None, SkillEffectStat::NONE);
    };
    auto* texts = LocalizationManager::I();
    SetText(name, texts ? texts->LoadText(row.nameid) : std::string());
    // The bonus is a share of the base stamina, and it is rounded by itself before being added,
    // with halves going to the even number. A base of 10 with a share of 0.25 gives 2.5, which
    // rounds to 2, so 12 is shown.
    const float staminaBonus = float(row.stamina) * Global::NormalizePer(sum(SkillEffectType::REINFORCE_STAMINA_MAX));
    const auto maxStamina = int64_t(row.stamina) + int64_t(engine::RoundHalfEven(staminaBonus));
    SetText(stamina, TabCharacter_Tab::StatLine(Text_UI_Stat_Stamina, std::to_string(maxStamina)));
    // This line is the skill sum alone, with no base value from the smith's row.
    SetText(license, TabCharacter_Tab::StatLine(Text_UI_Stat_License,
                                                TabCharacter_Tab::Decimal(sum(SkillEffectType::REINFORCE_LEVEL))));
    // The general speed is the smith's own figure, while the two lines for weapons and shields are
    // skill bonuses in percent and are not added into it. The experience lines below are split the
    // same way.
    SetText(hammeringSpeed,
            TabCharacter_Tab::StatLine(Text_UI_Stat_HammerSpd, TabCharacter_Tab::Decimal(row.hammering_speed)));
    SetText(hammeringSpeed_weapon,
            TabCharacter_Tab::StatLine(Text_UI_Stat_WeaponSpd,
                                       TabCharacter_Tab::Percent(sum(SkillEffectType::REINFORCE_WEAPON_SPEED))));
    SetText(hammeringSpeed_shield,
            TabCharacter_Tab::StatLine(Text_UI_Stat_ArmorSpd,
                                       TabCharacter_Tab::Percent(sum(SkillEffectType::REINFORCE_SHIELD_SPEED))));
    SetText(hammeringExp, TabCharacter_Tab::StatLine(Text_UI_Stat_PlusExp, std::to_string(row.hammering_exp)));
    SetText(hammeringExp_weapon,
            TabCharacter_Tab::StatLine(Text_UI_Stat_WeaponExp,
                                       TabCharacter_Tab::Percent(sum(SkillEffectType::REINFORCE_WEAPON_EXP))));
    SetText(hammeringExp_shield,
            TabCharacter_Tab::StatLine(Text_UI_Stat_ArmorExp,
                                       TabCharacter_Tab::Percent(sum(SkillEffectType::REINFORCE_SHIELD_EXP))));
}

void TabCharacter_Reinforce::OnEnable() {
    if (CharacterPagesReady()) InfoUpdate();
}
