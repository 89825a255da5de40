#pragma once
// The kinds, categories, grades and origins of items, as the "Item" table numbers them.

#include <cstdint>

enum class ItemKind : int32_t {
    NONE = 0,
    WEAPON = 1,
    SHIELD = 2,
    ACC = 3,
    ARTIFACT = 4,
    DELIVERY = 5,
    CRAFT = 6,
    COSTUME = 7,
    RARE_ARTIFACT = 8,
    RUNE = 9
};

enum class ItemCategory : int32_t {
    None = 0,
    Sword = 1,
    Halberd = 2,
    Hammer = 3,
    Round = 4,
    Tri = 5,
    Tower = 6,
    Ring = 7,
    Aura = 8,
    Earring = 9,
    Artifact = 10,
    Delivery = 11,
    Craft = 12,
    Costume = 13,
    RareArtifact = 14,
    RuneTriangle = 15,
    RuneSquare = 16
};

enum class ItemGrade : int32_t {
    LOW = 1,
    MID = 2,
    HIGH = 3,
    RARE = 4,
    HERO = 5,
    LEGEND = 6,
    ANCIENT = 7,
    MYTH = 8,
    ETERNAL = 9,
    SUPERIOR = 10
};

/// How an item starts: not owned, owned, or owned and worn.
enum class ItemBeginning : int32_t { NonAcheive = 0, Acheive = 1, Equip = 2 };

enum class ItemGain : int32_t { NONE = 0, SHOP = 1, CRAFT = 2 };

enum class CharacterType : int32_t { None = 0, Adventurer = 1, Spirit = 2 };
