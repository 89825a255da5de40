/*
 * Checks how an item cell and a currency row fill their widgets from data. The fixture builds a
 * ScrollItem whose part references point at sprites on child objects, and describes one sword. The
 * tests call Init or UpdateSprite and compare sprite names, colours and active flags at once,
 * without running a frame. The currency test writes its own table and reads two of its rows
 * through one CurrencyItem.
 */
#include "foundation/ui/scroll_item.h"

#include <memory>

#include "economy/economy_fixture.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/ui/currency_item.h"
#include "platform/graphics/sprite_library.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"

namespace {

struct ItemCellTest : economy_test::EconomyTest {
    ScrollItem* cell = nullptr;
    // Shared, because the inventory list takes the same object later; an edit to its iconName is
    // then seen by the cell as well.
    std::shared_ptr<ItemData> sword = std::make_shared<ItemData>();

    void SetUp() override {
        EconomyTest::SetUp();
        // The cell's frame name comes from the grade table, so the table has to be loaded before
        // Init.
        DataManager::grade.LoadData();
        engine::Object* root = engine::Object::Create("Cell");
        cell = root->AddComponent<ScrollItem>();
        auto part = [&](const char* name) {
            return engine::Object::Create(name, root)->AddComponent<engine::UISprite>()->GetRef<engine::UISprite>();
        };
        cell->sprite = part("Sprite");
        cell->spriteLine = part("Line");
        cell->icon = part("Icon");
        cell->iconLine = part("Frame");
        cell->iconDisable = part("Missing");
        cell->shadow = part("Shadow");
        cell->spriteRenderer = engine::Object::Create("World", root)
                                   ->AddComponent<engine::SpriteRenderer>()
                                   ->GetRef<engine::SpriteRenderer>();
        sword->id = 101;
        sword->type = ItemKind::WEAPON;
        sword->category = ItemCategory::Sword;
        sword->grade = ItemGrade::HERO;
        sword->imageName = "sword_5";
    }
    void TearDown() override {
        EconomyTest::TearDown();
        engine::SpriteLibrary::Reset();  // the cell asks for pictures this test does not load
    }
};

TEST_F(ItemCellTest, AMissingItemIsASilhouetteUntilItIsOwned) {
    // The weapon list does not hold the sword yet, so it counts as not owned: its pictures are
    // tinted black and the missing mark shows, while the shadow stays white.
    cell->Init(sword.get());
    const std::string picture = ResourceManager::GetTexturePath(*sword) + "sword_5";
    EXPECT_EQ(cell->kind, ItemKind::WEAPON);
    EXPECT_EQ(cell->category, ItemCategory::Sword);
    EXPECT_EQ(cell->icon->SpriteName(), "sword_5");  // no atlas icon of its own
    EXPECT_EQ(cell->iconLine->SpriteName(), "g");    // the grade table's frame
    EXPECT_EQ(cell->sprite->SpriteName(), picture);
    EXPECT_EQ(cell->spriteLine->SpriteName(), picture + "_line");
    EXPECT_EQ(cell->spriteLine->color, ResourceManager::GetGradeColor(ItemGrade::HERO));
    EXPECT_TRUE(cell->iconDisable->GetObject().ActiveSelf());
    EXPECT_EQ(cell->sprite->color, engine::Color::Black());
    EXPECT_EQ(cell->spriteRenderer->color, engine::Color::Black());
    EXPECT_EQ(cell->shadow->color, engine::Color::White());

    // Being in the weapon list makes the sword owned, and UpdateSprite repaints the cell without a
    // second Init. The iconName set here also ends the fallback to imageName.
    DataManager::inven.weaponList.list.push_back(sword);
    sword->iconName = "icon_sword_5";
    cell->UpdateSprite();
    EXPECT_FALSE(cell->iconDisable->GetObject().ActiveSelf());
    EXPECT_EQ(cell->sprite->color, engine::Color::White());
    EXPECT_EQ(cell->spriteRenderer->color, engine::Color::White());
    EXPECT_EQ(cell->icon->SpriteName(), "icon_sword_5");
}

TEST_F(ItemCellTest, AnEmptyCellIsClearedAndKeepsWhatItShowedLast) {
    cell->Init(sword.get());
    cell->Init(nullptr);
    EXPECT_EQ(cell->kind, ItemKind::WEAPON);
    EXPECT_EQ(cell->category, ItemCategory::Sword);
    EXPECT_EQ(cell->icon->SpriteName(), ScrollItem::kEmptyIcon);
    EXPECT_EQ(cell->iconLine->SpriteName(), ScrollItem::kEmptyFrame);
    EXPECT_EQ(cell->sprite->SpriteName(), "");
    EXPECT_EQ(cell->spriteLine->SpriteName(), "");
    EXPECT_EQ(cell->spriteRenderer->sprite, nullptr);
}

TEST_F(ItemCellTest, ACurrencyRowReadsItsTableRowAndHidesAShortcutItDoesNotHave) {
    // Each pair is a column index and its text. Column 0 gives the money type, 5 the icon name and
    // 11 the shortcut, where "1" is Shop_Gold and "0" is None.
    WriteTable("Currency", {economy_test::Row(12, {{0, "1"}, {2, "0"}, {4, "0"}, {5, "icon_gold"}, {11, "1"}}),
                            economy_test::Row(12, {{0, "6"}, {2, "0"}, {4, "0"}, {5, "icon_divine"}, {11, "0"}})});
    engine::Object* root = engine::Object::Create("Row");
    auto* row = root->AddComponent<CurrencyItem>();
    row->spriteIcon =
        engine::Object::Create("Icon", root)->AddComponent<engine::UISprite>()->GetRef<engine::UISprite>();
    engine::Object* go = engine::Object::Create("Go", root);
    row->buttonShortcut = go->GetRef();
    int told = 0;
    // Adds 1 only when the row passed in is this very one, so the count also proves who sent the
    // call.
    row->OnShortcut = [&](CurrencyItem& r) { told += &r == row; };

    // Init takes the position in the table, not the currency's number: 0 reads the Gold row, and 1
    // reads the Divine row, whose number is 6.
    row->Init(0);
    EXPECT_EQ(row->moneyType, MoneyType::Gold);
    EXPECT_EQ(row->shortcutType, CurrencyShortcut::Shop_Gold);
    EXPECT_EQ(row->spriteIcon->SpriteName(), "icon_gold");
    EXPECT_TRUE(go->ActiveSelf());
    row->OnClickShortcut();
    EXPECT_EQ(told, 1);

    row->Init(1);
    EXPECT_EQ(row->moneyType, MoneyType::Divine);
    EXPECT_EQ(row->shortcutType, CurrencyShortcut::None);
    EXPECT_FALSE(go->ActiveSelf());
}

}  // namespace
