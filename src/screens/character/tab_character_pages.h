#pragma once
// The character tab's three pages: the hero (his figure, stats, equipment and the evolve button), the spirit (the
// same without evolving) and the blacksmith (his forge stats). The hero and spirit pages show their equipment in
// two pages of four slots.

#include <array>
#include <string>

#include "economy/items/item.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class Object;
class ProgressBar;
class SkeletonAnimation;
class UISprite;
class Widget;
}  // namespace engine
class Character;
class CharacterItem;
class TabCharacter_Item;

class TabCharacter_Tab : public engine::Component {
public:
    static constexpr int kSlotCount = 4;
    static constexpr int kPageCount = 2;

    std::array<engine::Ref<TabCharacter_Item>, kSlotCount> slots;
    engine::Ref<engine::Label> infoName, infoHp, infoAtk, infoMoveSpeed, infoAtkSpeed, infoCritical, infoDodge,
        infolevel, infoPage;
    engine::Ref<engine::ProgressBar> sliderExp;
    Character* target = nullptr;
    int pageNum = 0;

    /// The stats of the target, then its slots.
    void InfoUpdate(Character& character);
    /// Shows equipment page n (0 or 1; anything else keeps the page).
    void UpdatePage(int n);
    void OnClickPageLeft() { UpdatePage((pageNum + 1) % kPageCount); }
    void OnClickPageRight() { UpdatePage((pageNum + 3) % kPageCount); }

    /// A stat line: its name coloured, then the value.
    static std::string StatLine(int nameId, const std::string& value);
    /// A stat's figure to two decimals at most ("1.5", "7.94").
    static std::string Decimal(float value);
    static std::string Percent(float value) { return Decimal(value) + "%"; }
};

class TabCharacter_Character : public TabCharacter_Tab {
public:
    engine::Ref<CharacterItem> character;
    engine::Ref<engine::Object> buttonEvolve;
    engine::Ref<engine::Label> labelEvolve;
    /// What evolving costs, shown on the button; the last form shows no price.
    engine::Ref<engine::Label> labelCost;
    engine::Ref<engine::UISprite> spriteCostType;
    bool isEvolutionAble = false;

    /// Redraws the page; `costume` previews an outfit over the worn one.
    void InfoUpdate(const ItemPtr& costume = nullptr);
    void OnClickEvolution();

protected:
    void OnEnable() override;
};

class TabCharacter_Spirit : public TabCharacter_Tab {
public:
    engine::Ref<CharacterItem> character;

    void InfoUpdate();

protected:
    void OnEnable() override;
};

class TabCharacter_Reinforce : public engine::Component {
public:
    engine::Ref<engine::Widget> background;
    engine::Ref<engine::SkeletonAnimation> balcksmith;
    engine::Ref<engine::Label> name, stamina, license, hammeringSpeed, hammeringSpeed_weapon, hammeringSpeed_shield,
        hammeringExp, hammeringExp_weapon, hammeringExp_shield;

    void InfoUpdate();

protected:
    void Start() override;
    void OnEnable() override;
};

/// Whether the game has finished loading, so a page may draw its records.
bool CharacterPagesReady();
