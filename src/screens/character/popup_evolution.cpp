/*
 * Shows the hero's present form beside the next one and carries out the evolution. Open copies
 * both forms from the game data, decides whether evolving is possible and fills either the main
 * view or the done view. OnClickEvolution relies on the flags and copies that Open left behind, so
 * Open has to run first. It takes the money, evolves the hero, switches to the done view and
 * saves.
 */
#include "screens/character/popup_evolution.h"

#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "forge_battle/side_view/side_character.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "platform/ui/theme.h"
#include "platform/ui/kit.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"
#include "screens/character/character_item.h"
#include "screens/character/evolution_item.h"

namespace {

// Gives an empty string when there is no localization manager, so callers need no check of their
// own.
std::string Text(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

void Show(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* p = o.TryGet()) p->SetActive(on);
}

}  // namespace

void PopupEvolution::Open() {
    const Character& hero = DataManager::character;
    data = hero.characterData;
    const CharacterData* next = DataManager::TChar.GetData(data.evolve_change_id, CharacterType::Adventurer);
    // An id of 0 means no next form, even if the table returns a row for it. nextData is written
    // only when a next form exists, so hasNext_ has to be checked before it is used.
    hasNext_ = next && data.evolve_change_id != 0;
    if (hasNext_) nextData = *next;
    // Taken once on opening; OnClickEvolution reads this flag and does not look at the level
    // again.
    isAble = hero.objectData.level >= data.max_level;

    // The last form goes straight to the done view, and the cards, the level condition and the
    // cost stay unfilled.
    if (!data.is_evolve_able || !hasNext_) {
        SetActiveDone(data, Text(Text_UI_MaxEvolve));
        return;
    }
    Show(Main, true);
    Show(Done, false);
    const std::string maxLevel = Text(Text_UI_MaxLevel) + " ";
    if (auto* c = character.TryGet()) c->Init(data, maxLevel);
    if (auto* c = characterNext.TryGet()) c->Init(nextData, maxLevel);
    if (auto* l = labelReqLevel.TryGet()) {
        if (auto* texts = LocalizationManager::I()) l->SetText(texts->LoadText(Text_UI_LevelCondition, data.max_level));
        l->color = hero.objectData.level == data.max_level ? engine::theme::kText : engine::theme::kAlert;
    }
    if (auto* l = labelCost.TryGet()) l->SetText(std::to_string(data.evolve_cost));
    if (auto* s = spriteCostType.TryGet()) s->SetSprite(ResourceManager::GetMoneySpriteName(data.evolve_cost_type));
    const bool canPay = DataManager::inven.GetMoney(data.evolve_cost_type).Get() >= data.evolve_cost;
    // Level and money are joined into one look for the button. A tap is still judged separately in
    // OnClickEvolution, which tells the player about a level that is too low.
    if (auto* b = button.TryGet()) engine::kit::SetAffordable(b, isAble && canPay);
}

void PopupEvolution::OnClickEvolution() {
    if (!isAble) {
        auto* texts = LocalizationManager::I();
        if (auto* ui = UIManager::I())
            ui->ShowWarningPopup(texts ? texts->LoadText(Text_UI_CannotEvolve, data.max_level) : std::string());
        return;
    }
    if (!hasNext_ || !data.is_evolve_able) return;
    // The payment is the last step that can refuse. It comes before Evolution, so a hero who
    // cannot pay stays unchanged.
    if (!DataManager::inven.GetMoney(data.evolve_cost_type).AddValue(-engine::BigInt(data.evolve_cost), true)) return;

    DataManager::character.Evolution();
    // The popup now shows the new form, which is the one a second tap would start from.
    data = nextData;
    // This is what stops a second tap: isAble is still true and the new form may itself be able to
    // evolve, but without a next form the handler returns before paying again.
    hasNext_ = false;
    if (auto* side = SideViewManager::I())
        if (auto* hero = side->character.TryGet()) hero->CheckAsset();
    if (auto* sound = G_SoundManager::I()) sound->Play(kEvolveSound);
    const std::string name = Text(nextData.nameid);
    auto* texts = LocalizationManager::I();
    SetActiveDone(nextData, texts ? texts->LoadText(Text_UI_EvolveComplete, name) : std::string());
    // Saved last, so that the payment and the new form go into the same save.
    DataManager::SaveAllData();
}

// Serves both ways into the done view: Open passes the present form with the top-form text,
// OnClickEvolution the new form with the completion text.
void PopupEvolution::SetActiveDone(const CharacterData& shown, const std::string& text) {
    Show(Main, false);
    Show(Done, true);
    if (auto* c = characterDone.TryGet()) c->Init(shown);
    if (auto* l = labelName.TryGet()) l->SetText(Text(shown.nameid));
    if (auto* l = labelDesc.TryGet()) l->SetText(text);
}
