#pragma once
// The hero or the spirit: the saved record of its level, experience, equipment and battle progress, and the stat
// record that SyncData rebuilds from the level table and the equipment.

#include <string>
#include <string_view>
#include <vector>

#include "economy/characters/skill_target.h"
#include "economy/creatures/object_data.h"
#include "economy/items/item.h"
#include "economy/items/t_character.h"
#include "economy/runes/rune.h"

class Character {
public:
    ObjectData objectData;
    int32_t weaponId = 0, shieldId = 0;
    int32_t auraId = 0, ringId = 0;
    int32_t costumeid = 0;
    int32_t runeTrianglePK = 0, runeSquarePK = 0;
    int64_t currentHp = 0;
    int32_t currentStage = 0;
    bool isClear = false, isGame = false;

    // Worn owned records, found by id when empty.
    ItemPtr weapon, shield, aura, ring, costume;
    SkillTarget skillTarget = SkillTarget::None;
    CharacterData characterData;
    std::string localSaveKey;

    /// Starts from level 1 with the first owned weapon and shield, then reads the stored record over it.
    void LoadData(std::string_view key, SkillTarget target);
    void SaveData(std::string_view key) const;
    void SaveData() const { SaveData(localSaveKey); }
    void SyncData();
    void EquipItem(const ItemPtr& item);
    /// Only a worn costume can be taken off; anything else stays worn.
    void UnequipItem(const ItemPtr& item);
    void EquipRune(const RuneData& rune);
    void UnequipRune(const RuneData& rune);
    void Evolution();
    /// Adds experience and levels up while it covers the need, up to the character's top level.
    void IncreaseExp(int64_t value);
    static ItemPtr FindData(const std::vector<ItemPtr>& list, int32_t id);

    std::string ToJson() const;
    /// Raises the stat and level achievements of this character to its stats.
    void RaiseStatAchievements();
    /// The skills of the owned artifacts, one per family.
    static void ApplyArtifacts(ObjectData& stats);
    bool FromJson(std::string_view text);
};
