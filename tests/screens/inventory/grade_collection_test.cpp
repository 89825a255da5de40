/*
 * Opens three inventory popups through the UI manager and checks the grade list's text, the item
 * the collection picks, and the turning selector that leads to the collection. Each test runs two
 * frames after asking for a popup and then fetches it by its template name. The collection takes
 * its starting kind from the static PopupInven::tab, so that has to be set before it opens.
 */
#include "economy/items/grade.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"
#include "screens/inventory/info_item.h"
#include "screens/inventory/inventory_fixture.h"
#include "screens/inventory/inventory_templates.h"
#include "screens/inventory/popup_collection.h"
#include "screens/inventory/popup_collection_select.h"
#include "screens/inventory/popup_item_grade.h"

namespace {

using namespace inventory_test;

struct GradeCollectionTest : InventoryTest {
    void SetUp() override {
        InventoryTest::SetUp();
        RegisterInventoryTemplates();
    }
};

TEST_F(GradeCollectionTest, TheGradeListHasALineAGradeAndNoTrailingBreak) {
    ui->ShowItemGradePopup();
    Frames(2);
    auto* popup = Open<PopupItemGrade>(PopupItemGrade::kName);
    ASSERT_TRUE(popup);
    const std::string& names = popup->grade->GetText();
    const std::string& levels = popup->level->GetText();
    // Nine breaks with none at the end mean ten lines, one for each grade; the level column must
    // have as many or the two would not line up.
    EXPECT_EQ(std::count(names.begin(), names.end(), '\n'), 9);
    EXPECT_EQ(std::count(levels.begin(), levels.end(), '\n'), 9);
    EXPECT_NE(names.back(), '\n');
    // The fixture's grade g tops out at 2g + 1.
    EXPECT_EQ(levels.substr(0, levels.find('\n')), "[a4a4a4]3[-]");
    // The last line is grade 10, so its top level is 2 * 10 + 1 = 21.
    EXPECT_EQ(levels.substr(levels.rfind('\n') + 1), "[fd32ff]21[-]");
    EXPECT_EQ(names.substr(0, names.find('\n')), "[a4a4a4][Low][-]");
}

TEST_F(GradeCollectionTest, TheCollectionShowsTheWornItemOfTheRequestedKindAndItsTabsSwitchKinds) {
    PopupInven::tab = ItemKind::SHIELD;
    ui->ShowCollectionPopup();
    Frames(2);
    auto* popup = Open<PopupCollection>(PopupCollection::kName);
    ASSERT_TRUE(popup);
    // One step above the popup's own panel keeps the tabs in front of its contents.
    EXPECT_EQ(popup->TabPanel->depth, popup->panel->depth + 1);
    EXPECT_EQ(popup->infoItem->lastItemData->id, kShield);
    popup->infoItem->ClickTab(*popup->GetObject().Find("Body/Contents/Tabs/Kind7"));
    EXPECT_EQ(popup->infoItem->lastItemData->id, kRobe);
    popup->infoItem->OnClickNextItem();  // one outfit owned: nothing further
    EXPECT_EQ(popup->infoItem->lastItemData->id, kRobe);
}

TEST_F(GradeCollectionTest, TheSelectorTurnsWithTheFingerAndGivesWayToTheCollection) {
    ui->CreatePopup(PopupCollectionSelect::kName);
    Frames(2);
    auto* select = Open<PopupCollectionSelect>(PopupCollectionSelect::kName);
    ASSERT_TRUE(select);
    engine::Object& circle = *select->CircleTransform;
    const glm::vec2 centre = select->circleScreenPos;
    glm::vec2 finger = centre + glm::vec2(0, 100);  // straight above the middle
    // The lambda holds finger by reference, so assigning to finger moves the pointer, and the
    // variable must outlive every frame in which the selector is pressed.
    select->pointer = [&finger] { return finger; };

    select->OnPressCircle();
    EXPECT_FALSE(select->btnSelect->ActiveSelf());
    Frames(1);
    EXPECT_FLOAT_EQ(circle.localRotation, 0);  // pressed and not moved: as it was
    finger = centre + glm::vec2(100, 0);       // a quarter turn clockwise
    Frames(1);
    // The finger goes from 90 degrees to 0 around the centre, and the circle turns by the same
    // difference, -90.
    EXPECT_NEAR(circle.localRotation, -90, 1e-3);
    select->OnReleaseCircle();
    EXPECT_TRUE(select->btnSelect->ActiveSelf());

    // Read before the selection, so the later comparison shows that swapping one popup for the
    // other leaves no extra level behind.
    const int depth = ui->PopupDepth;
    select->ClickSelect();
    Frames(2);
    EXPECT_FALSE(Open<PopupCollectionSelect>(PopupCollectionSelect::kName));
    EXPECT_TRUE(Open<PopupCollection>(PopupCollection::kName));
    EXPECT_EQ(ui->PopupDepth, depth);  // the collection took the selector's place on the stack
}

}  // namespace
