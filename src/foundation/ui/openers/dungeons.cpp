// Openers of the dungeon popups and of the field dungeon's automatic play.

#include "economy/characters/character.h"
#include "economy/stages/dungeon_data.h"
#include "forge_battle/effects/battle_cameras.h"
#include "forge_battle/effects/hp.h"
#include "forge_battle/effects/pooled.h"
#include "forge_battle/field/base_creature.h"
#include "forge_battle/field/popup_auto_game.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "screens/dungeon/popup_damage_dungeon_info.h"
#include "screens/dungeon/popup_dungeon_enter.h"
#include "screens/dungeon/popup_dungeon_exit.h"

namespace {

// Opens the dungeon entry, exit, info and automatic play popups, and hangs hit-point bars on the
// field's creatures. Most openers create an object by name, fetch its component through Opened,
// which passes a null object on as null, and then fill it with Init. A null result means that
// nothing could be opened or that the dungeon's type did not fit.
template <class T>
T* Opened(engine::Object* o) {
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

PopupDungeonEnter* UIManager::ShowDungeonEnterPopup(DungeonData& data) {
    // The name stays null for a type outside the three cases, and then no popup is created.
    const char* name = nullptr;
    switch (data.type) {
        case DungeonType::Infinite:
            name = PopupDungeonEnter::kInfinite;
            break;
        case DungeonType::Finite:
            name = PopupDungeonEnter::kFinite;
            break;
        case DungeonType::Damage:
            name = PopupDungeonEnter::kDamage;
            break;
    }
    if (!name) return nullptr;
    engine::Object* o = CreatePopup(name);
    // The object is switched on before Init runs on its component.
    if (o) o->SetActive(true);
    auto* popup = Opened<PopupDungeonEnter>(o);
    if (popup) popup->Init(data);
    return popup;
}

// This overload returns the bare object and fills in nothing; the one taking a character fills the
// popup with that character and the two stages.
engine::Object* UIManager::ShowDungeonExitPopup() {
    return CreatePopup(PopupDungeonExit::kSpiritName);
}

PopupDungeonExit* UIManager::ShowDungeonExitPopup(const Character& character, int32_t highStage, int32_t currentStage) {
    auto* popup = Opened<PopupDungeonExit>(CreatePopup(PopupDungeonExit::kName));
    if (popup) popup->Init(character, highStage, currentStage);
    return popup;
}

PopupDungeonExit* UIManager::ShowDamageDungeonExitPopup(DungeonData& data) {
    auto* popup = Opened<PopupDungeonExit>(CreatePopup(PopupDungeonExit::kDamageName));
    if (popup) popup->Init(data);
    return popup;
}

PopupDamageDungeonInfo* UIManager::ShowDungeonInfoPopup(DungeonData& data) {
    // The info popup exists for Damage dungeons alone; other types are turned away before anything
    // is created.
    if (data.type != DungeonType::Damage) return nullptr;
    auto* popup = Opened<PopupDamageDungeonInfo>(CreatePopup(PopupDamageDungeonInfo::kName));
    if (popup) popup->Init(data);
    return popup;
}

Hp* UIManager::CreateHpSlider(BaseCreature& target) {
    // The bar is taken from the pool and parented to the field, or to the manager when there is no
    // field. It gets the field camera, the creature's object to follow and its current CheckHp
    // value.
    engine::Object* layer = Field ? Field.TryGet() : object();
    engine::Object* o = pooled::Take(PoolManager::Kind::HP, layer);
    auto* bar = o ? o->GetComponent<Hp>() : nullptr;
    if (bar) bar->Init(battle_cameras::Field(), target.object(), target.CheckHp());
    return bar;
}

PopupAutoGame* UIManager::ShowAutoGamePopup() {
    return Opened<PopupAutoGame>(CreatePopup(PopupAutoGame::kName));
}
