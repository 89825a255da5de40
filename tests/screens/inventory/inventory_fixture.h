/*
 * Builds a small but complete economy for popup tests and gives derived fixtures the helpers to
 * drive it. SetUp writes the skill, item and text tables to disk, loads them into the DataManager
 * statics, and only then creates the input and UI managers with a panel for popups to live under.
 * A test opens a popup through ui, moves time on with Frames, and reads the outcome through Open,
 * LastToast, Owned and Gold. The popup request in PopupInven is static, so it is reset both before
 * and after each test.
 */
#pragma once
// A small game for the inventory screens: a few weapons, shields, rings and outfits, two item skills, the texts
// the panels show, the hero and the spirit, and the popup manager with the shared popups.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "economy/achieve/achieve.h"
#include "economy/economy_fixture.h"
#include "foundation/input/input_manager.h"
#include "foundation/popups/base_popup.h"
#include "foundation/popups/popup_info.h"
#include "foundation/popups/shared_popup_templates.h"
#include "foundation/text/localization_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/graphics/sprite_library.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "screens/inventory/popup_inven.h"

namespace inventory_test {

using economy_test::ItemRow;

// Item ids. Weapons 101..105 (two owned, three for sale), shields 201..202, rings 301..302, an aura 311,
// outfits 701..702. 106 ranks up into 107, which ranks up into 108, the last of its chain.
constexpr int kSword = 101, kAxe = 102, kSaleA = 103, kSaleB = 104, kSaleC = 105;
constexpr int kChain1 = 106, kChain2 = 107, kChain3 = 108;
constexpr int kShield = 201, kShieldSale = 202;
constexpr int kRing = 301, kRingSale = 302, kAura = 311;
constexpr int kRobe = 701, kCape = 702;
// The item rows in SetUp name these ids as text ("11" and "12" in kSkill1, kSkill2 and
// kGainSkill), so a new value here has to be repeated there.
constexpr int kSkillA = 11, kSkillB = 12;

// Columns of an "Item" row.
constexpr int kCategory = 2, kName = 6, kBeginning = 8, kGainSkill = 9, kGainSkillLevel = 10, kBuyType = 11,
              kBuyCost = 12, kGainItem = 13, kGainItemLevel = 14, kDesc = 19, kRankup = 20, kLevelUp = 30,
              kRankupAble = 34, kSkill1 = 37, kSkill2 = 38, kGain = 47;

// Only the shared popup templates are registered here. A fixture that opens inventory screens
// calls this SetUp first and then RegisterInventoryTemplates, as both popup test fixtures do.
struct InventoryTest : economy_test::EconomyTest {
    // Both pointers refer to components that SetUp adds to engine objects; the fixture never
    // deletes them itself.
    InputManager* input = nullptr;
    UIManager* ui = nullptr;

    void SetUp() override {
        EconomyTest::SetUp();
        // Column 5 holds the text id of the skill's line: 500011 leads to "Strength +{0}" in
        // WriteTexts.
        WriteSkills({SkillRow(kSkillA, kSkillA, 0, {{5, "500011"}}), SkillRow(kSkillB, kSkillB, 0, {{5, "500012"}})},
                    {EffectRow(kSkillA, 3, 0, 5, {{12, "2"}}), EffectRow(kSkillB, 3, 0, 1)}, {});
        const std::string sale = "1";  // gold
        // The last plain number of each row is its sort order, and it differs from the id order on
        // purpose of the list tests: axe 1, sword 2, 104 at 3, 105 at 4, 103 at 5. kBeginning "1"
        // makes an item owned from the start and "2" makes it worn as well. 107 and 108 have
        // neither that column nor a price, so the weapon tab does not list them.
        WriteItems({
            ItemRow(kSword, 1, 3, 2,
                    {{kCategory, "1"}, {kName, "500101"}, {kBeginning, "2"}, {kSkill1, "11"}, {kSkill2, "12"}}),
            ItemRow(kAxe, 1, 2, 1, {{kCategory, "3"}, {kName, "500102"}, {kBeginning, "1"}}),
            ItemRow(kSaleA, 1, 1, 5, {{kName, "500103"}, {kBuyType, sale}, {kBuyCost, "1500"}}),
            ItemRow(kSaleB, 1, 1, 3,
                    {{kName, "500104"},
                     {kBuyType, sale},
                     {kBuyCost, "200"},
                     {kGainSkill, "11"},
                     {kGainSkillLevel, "6"},
                     {kGainItem, "102"},
                     {kGainItemLevel, "4"}}),
            ItemRow(kSaleC, 1, 1, 4, {{kName, "500105"}, {kBuyType, sale}, {kBuyCost, "100"}}),
            ItemRow(kChain1, 1, 4, 6, {{kName, "500106"}, {kBeginning, "1"}, {kRankup, "107"}}),
            ItemRow(kChain2, 1, 6, 7, {{kName, "500107"}, {kRankup, "108"}}),
            ItemRow(kChain3, 1, 9, 8, {{kName, "500108"}, {kRankupAble, "0"}}),
            ItemRow(kShield, 2, 1, 1, {{kCategory, "4"}, {kBeginning, "2"}}),
            ItemRow(kShieldSale, 2, 1, 2, {{kCategory, "4"}, {kBuyType, sale}, {kBuyCost, "10"}}),
            ItemRow(kRing, 3, 2, 1, {{kCategory, "7"}, {kBeginning, "1"}, {kDesc, "500301"}, {kLevelUp, "0"}}),
            ItemRow(kRingSale, 3, 2, 2, {{kCategory, "7"}, {kBuyType, "2"}, {kBuyCost, "30"}, {kLevelUp, "0"}}),
            ItemRow(kAura, 3, 2, 1, {{kCategory, "8"}, {kLevelUp, "0"}}),
            ItemRow(kRobe, 7, 3, 1, {{kCategory, "13"}, {kBeginning, "1"}, {kLevelUp, "0"}, {kGain, "1"}}),
            ItemRow(kCape, 7, 3, 2, {{kCategory, "13"}, {kLevelUp, "0"}, {kGain, "2"}}),
        });
        // The text table has to be on disk before Load reads the folder on the lines below.
        WriteTexts();
        auto* texts = engine::Object::Create("Texts")->AddComponent<LocalizationManager>();
        ASSERT_TRUE(texts->Load(dir.string()));
        texts->SetCountry("US");

        // Tables come before player state: inven, character and spirit are loaded last, in the
        // same order as in the look test.
        LoadItemTables();
        DataManager::TChar.LoadData();
        DataManager::inven.LoadData();
        DataManager::character.LoadData("CharacterData", SkillTarget::Character);
        DataManager::spirit.LoadData("SpiritData", SkillTarget::Spirit);
        // try_emplace leaves an existing entry alone, so this only adds the money types that
        // loading did not create. Both ends count: types 1 to kMoneyTypeCount.
        for (int t = 1; t <= kMoneyTypeCount; ++t)
            DataManager::inven.money.try_emplace(MoneyType(t), MoneyType(t));

        input = engine::Object::Create("Input")->AddComponent<InputManager>();
        ui = engine::Object::Create("UI")->AddComponent<UIManager>();
        // LastToast and Open search the direct children of this panel, so a popup placed elsewhere
        // would not be found by them.
        ui->PopupParent = engine::Object::Create("Popups")->AddComponent<engine::Panel>()->GetRef<engine::Panel>();
        RegisterSharedPopupTemplates();
        PopupInven::ResetRequest();
    }
    void TearDown() override {
        // The static request may still hold an item of this test, so it is let go before the base
        // fixture tears down.
        PopupInven::ResetRequest();
        EconomyTest::TearDown();
        engine::SpriteLibrary::Reset();  // the panels ask for art this test does not load
    }

    // Tests compare labels and toasts with these strings word for word, for example "Worn" or
    // "This rune is fully enchanted.", so a changed text here needs the same change in the
    // expectations.
    void WriteTexts() {
        WriteTextTable({
            {100024, "Equip"},
            {100025, "Unequip"},
            {101504, "Worn"},
            {100175, "None"},
            {100205, "Not owned"},
            {100206, "Cannot level"},
            {100207, "Outfit"},
            {100208, "Final grade"},
            {100209, "To Buy"},
            {100210, "To Obtain"},
            {100211, "Buy Pack"},
            {100212, "Order"},
            {100213, "Cannot be equipped."},
            {100214, "Already on."},
            {100215, "On the anvil."},
            {100216, "Meet it first."},
            {100246, "Owned"},
            {100168, "Too little."},
            {120009, "Attack"},
            {120010, "HP"},
            {110001, "Low"},
            {110002, "Mid"},
            {110003, "High"},
            {110004, "Rare"},
            {110006, "Legend"},
            {110010, "Supreme"},
            {110009, "Eternal"},
            {500011, "Strength +{0}"},
            {500012, "Guard +{0}"},
            {500101, "Sword"},
            {500102, "Axe"},
            {500103, "Blade"},
            {500104, "Cleaver"},
            {500105, "Spike"},
            {500106, "Seed"},
            {100237, "An equipped rune cannot be sold."},
            {100238, "This rune is fully enchanted."},
            {500107, "Sprout"},
            {500108, "Tree"},
            {500301, "A plain ring"},
            {101207, "Success chance: {0}%"},
            {101208, "It worked!"},
            {101209, "It failed."},
        });
    }

    // The clock and the world move by the same 0.1 s, clock first, so code that reads the time and
    // code that is given the step agree. Frames(2) covers 0.2 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(0.1);
            world.Frame(0.1);
        }
    }
    // Looks in the player's inventory, while Row looks in the item table and so also finds items
    // that are only for sale.
    ItemPtr Owned(int id) { return DataManager::inven.FindItemData(id); }
    ItemPtr Row(int id) { return DataManager::item.FindItem(id); }
    // Reaches the amount by adding the difference to what is held: with 300 in the purse,
    // SetGold(5000) adds 4700, and a target below the balance adds a negative amount.
    void SetGold(int64_t amount) {
        Money& gold = DataManager::inven.GetMoney(MoneyType::Gold);
        gold.AddValue(engine::BigInt(amount) - gold.Get(), false);
    }
    engine::BigInt Gold() { return DataManager::inven.GetMoney(MoneyType::Gold).Get(); }
    /// The text of the newest toast, or empty.
    std::string LastToast() {
        std::string text;
        // The loop does not stop at the first match: each later child overwrites the text, so the
        // last live toast wins. Destroyed toasts are skipped because they can still be among the
        // children.
        for (engine::Object* o : ui->PopupParent->GetObject().Children())
            if (auto* info = o->GetComponent<PopupInfo>(); info && !o->Destroyed())
                if (auto* label = info->labelDesc.TryGet()) text = label->GetText();
        return text;
    }
    /// The open popup of that template, or null.
    template <class T>
    T* Open(const char* name) {
        // A popup that has been told to close can still be a child here, so its state is checked
        // as well as its name. The first match is returned.
        for (engine::Object* o : ui->PopupParent->GetObject().Children())
            if (auto* p = o->GetComponent<T>();
                p && o->Name() == name && !o->Destroyed() && p->state != BasePopup::STATE::CLOSE)
                return p;
        return nullptr;
    }
};

}  // namespace inventory_test
