/*
 * Opens the stage picker over a made-up stage table and checks that the chosen stage, the slider
 * and the area tiles agree. The fixture fills the table first, and OpenPicker then sets the best
 * and current stage before it shows the popup. The tests change the choice through SetStage, the
 * slider or an area's click handler, and read the result from selectStage and the glowing tile.
 * The best stage bounds both the slider and the areas that can be chosen.
 */
#include "forge_battle/town/popup_move_stage.h"

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/stages/stage_data.h"
#include "forge_battle/town/move_stage_item.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_sprite.h"
#include "screens/inventory/inventory_fixture.h"
#include "screens/inventory/inventory_templates.h"

namespace {

using namespace inventory_test;

struct MoveStageTest : InventoryTest {
    void SetUp() override {
        InventoryTest::SetUp();
        RegisterInventoryTemplates();
        // Ten areas of ten stages each.
        for (int k = 0; k < 10; ++k) {
            StageData row;
            row.id = k + 1;
            // Area k holds stages 10k + 1 to 10k + 10, so area 3 runs from 31 to 40.
            row.field_start_num = 10 * k + 1;
            row.field_end_num = 10 * k + 10;
            row.stage_image = "field_" + std::to_string(k);
            DataManager::stage.fieldStages.push_back(row);
        }
    }
    // Progress is written before the popup is shown, because the popup takes its starting choice
    // and its open areas from it. Callers assert the result before they use it.
    PopupMoveStage* OpenPicker(int best, int current) {
        DataManager::achieve.highStage = best;
        DataManager::character.currentStage = current;
        ui->ShowMoveStagePopup();
        Frames(2);
        return Open<PopupMoveStage>(PopupMoveStage::kName);
    }
    // Gives the index of the glowing tile when exactly one glows, and otherwise the negated count,
    // such as -2 for two. No glowing tile therefore gives 0, the same number as the first area
    // alone.
    static int GlowingArea(const PopupMoveStage& p) {
        int glowing = -1, count = 0;
        for (size_t i = 0; i < p.stageItems.size(); ++i)
            if (p.stageItems[i]->Glowing()) {
                glowing = int(i);
                ++count;
            }
        return count == 1 ? glowing : -count;
    }
};

TEST_F(MoveStageTest, AreasSitInFourColumnsAndOnlyThoseReachedCanBeChosen) {
    PopupMoveStage* popup = OpenPicker(35, 12);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->stageItems.size(), 10u);
    // Columns lie 128 apart, centred on x 0, and rows 130 apart going down. The fifth tile, at
    // index 4, wraps to the start of the second row.
    const glm::vec2 expected[] = {{-192, 204}, {-64, 204}, {64, 204}, {192, 204}, {-192, 74}, {-64, 74}};
    for (size_t k = 0; k < std::size(expected); ++k) {
        const glm::vec3 at = popup->stageItems[k]->GetObject().localPosition;
        EXPECT_EQ(glm::vec2(at), expected[k]) << k;
    }
    for (size_t k = 0; k < 10; ++k) {
        MoveStageItem& area = *popup->stageItems[k];
        const bool reached = area.stageNum <= 35;
        // Button and shadow must change together: a reached area has a live button and no shadow,
        // and one not reached has the opposite.
        EXPECT_EQ(area.button->IsEnabled(), reached) << k;
        EXPECT_EQ(area.shadow->ActiveSelf(), !reached) << k;
        EXPECT_EQ(area.iconStage->SpriteName(), "field_" + std::to_string(k));
    }
    EXPECT_EQ(popup->selectStage, 12);
    EXPECT_EQ(GlowingArea(*popup), 0);  // nothing glows at first: the areas came after the stage was set
}

TEST_F(MoveStageTest, TheChosenStageLightsTheAreaThatHoldsIt) {
    PopupMoveStage* popup = OpenPicker(95, 50);
    ASSERT_TRUE(popup);
    // The pairs sit on the borders between areas: 10 is the last stage of area 0, 11 the first of
    // area 1 and 50 the last of area 4.
    const std::pair<int, int> cases[] = {{1, 0}, {10, 0}, {11, 1}, {50, 4}, {95, 9}, {0, 0}};
    for (auto [stage, area] : cases) {
        popup->SetStage(stage);
        EXPECT_EQ(GlowingArea(*popup), area) << stage;
    }
    EXPECT_EQ(popup->selectStage, 1);  // 0 is raised to the first stage
}

TEST_F(MoveStageTest, TheSliderPicksAStageBetweenTheFirstAndTheBest) {
    PopupMoveStage* popup = OpenPicker(40, 20);
    ASSERT_TRUE(popup);
    // The slider shows the chosen stage as a share of the best one, here 20 / 40. Going the other
    // way, 0.3 × 40 gives 12, while 0 gives stage 0, which is raised to 1.
    EXPECT_FLOAT_EQ(popup->slider->Value(), 0.5f);
    popup->slider->SetValue(0);
    EXPECT_EQ(popup->selectStage, 1);
    popup->slider->SetValue(0.3f);  // 12
    EXPECT_EQ(popup->selectStage, 12);
    popup->slider->SetValue(1);
    EXPECT_EQ(popup->selectStage, 40);
}

TEST_F(MoveStageTest, ANewGameWithNoBestStageOpensOnTheFirstStage) {
    PopupMoveStage* popup = OpenPicker(0, 0);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->selectStage, 1);
    // With a best stage of 0 there is nothing to divide by, and the slider must still show a plain
    // 0.
    EXPECT_FLOAT_EQ(popup->slider->Value(), 0);
    EXPECT_TRUE(popup->stageItems[0]->button->IsEnabled());  // the first area is always open
    EXPECT_FALSE(popup->stageItems[1]->button->IsEnabled());
}

TEST_F(MoveStageTest, AnAreaButtonChoosesItsFirstStageAndMoveCloses) {
    PopupMoveStage* popup = OpenPicker(60, 5);
    ASSERT_TRUE(popup);
    popup->OnClickStageButton(*popup->stageItems[3]);
    // Area 3 starts at 10 × 3 + 1. The best stage of 60 lies beyond it, so the choice is not cut
    // down.
    EXPECT_EQ(popup->selectStage, 31);
    popup->OnClickMoveStage();
    // The state changes within the call itself, as no frame runs in between.
    EXPECT_EQ(popup->state, BasePopup::STATE::CLOSE);
}

}  // namespace
