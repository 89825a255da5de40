/*
 * Checks that a long list is shown with a handful of row objects that are bound again to new
 * indexes as the contents scroll. The fixture puts a scroll view and a recycled list on one
 * clipped panel, and its two callbacks count rows made and binds per index. The tests move the
 * contents or change the count, run a frame so the list catches up, then look rows up by index.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/ui/recycled_list.h"
#include "platform/ui/scroll_view.h"
#include "ui_fixture.h"

namespace engine {
namespace {

struct RecycledListTest : testing::UiFixture {
    Panel* panel = nullptr;
    ScrollView* scroll = nullptr;
    RecycledList* list = nullptr;
    std::map<int, int> binds;  // index -> times bound
    int made = 0;

    void SetUp() override {
        UiFixture::SetUp();
        panel = AddPanel(nullptr, "List", 1);
        panel->clipping = true;
        panel->clipSize = {600, 620};  // five 124-unit rows
        scroll = panel->GetObject().AddComponent<ScrollView>();
        list = panel->GetObject().AddComponent<RecycledList>();
        list->cellSize = {600, 124};
        // Positions are row centres: the window's top edge is at 310 and half a row is 62, so row
        // 0 starts flush with the top.
        list->firstCell = {0, 310 - 62};
        list->makeRow = [this](Object& parent) {
            ++made;
            Object* row = Object::Create("Row", &parent);
            row->AddComponent<Widget>()->size = {600, 120};
            return row;
        };
        list->bindRow = [this](Object& row, int index) {
            ++binds[index];
            row.SetName("Row" + std::to_string(index));
        };
        list->SetCount(1200);
        Frame();
    }
};

TEST_F(RecycledListTest, MakesRowsOnlyForTheWindowAndBindsEachRowOnceWhileInView) {
    EXPECT_EQ(list->PoolSize(), 6) << "five rows fit, a sixth straddles an edge";
    EXPECT_EQ(binds.size(), 6u);
    EXPECT_EQ(scroll->ContentBounds().h, 1200 * 124);

    // Scrolls 310 units: rows 0 and 1 leave, while rows 2 and 7 each show half, so six rows still
    // cover the window.
    scroll->MoveRelative({0, 124 * 2.5f});
    Frame();
    EXPECT_EQ(list->RowFor(0), nullptr);
    ASSERT_NE(list->RowFor(3), nullptr);
    EXPECT_EQ(list->RowFor(3)->Name(), "Row3");
    EXPECT_EQ(binds[3], 1) << "a row that stays in view is not bound again";
    EXPECT_LE(made, 7);

    list->ScrollToIndex(1000, true);
    Frame();
    ASSERT_NE(list->RowFor(1000), nullptr);
    EXPECT_LE(made, 7);
    // Unlike scrolling, a refresh binds a row in view a second time.
    list->Refresh();
    EXPECT_EQ(binds[1000], 2);

    list->SetCount(3);
    scroll->ResetPosition();
    Frame();
    EXPECT_NE(list->RowFor(2), nullptr);
    // Counting active children rather than children allows spare rows to stay under the panel,
    // provided they are hidden.
    int active = 0;
    for (Object* c : panel->GetObject().Children())
        active += c->ActiveSelf();
    EXPECT_EQ(active, 3);
}

TEST_F(RecycledListTest, RowsOfDifferingHeightsStackFromTheTopAndShowWhereTheyAre) {
    // A header of 44 before every fourth row of 124.
    list->rowHeight = [](int i) { return i % 4 == 0 ? 44.0f : 124.0f; };
    list->SetCount(400);
    scroll->ResetPosition();
    Frame();
    EXPECT_EQ(scroll->ContentBounds().h, 100 * 44 + 300 * 124);
    ASSERT_NE(list->RowFor(1), nullptr);
    EXPECT_FLOAT_EQ(list->RowFor(0)->localPosition.y, 310 - 22);
    EXPECT_FLOAT_EQ(list->RowFor(1)->localPosition.y, 310 - 44 - 62);
    EXPECT_NE(list->RowFor(5), nullptr);  // 44 + 3 x 124 + 44 + 124 = 584: row 5 ends inside the window
    EXPECT_EQ(list->RowFor(7), nullptr);

    list->ScrollToIndex(399, true);
    Frame();
    Object* last = list->RowFor(399);
    ASSERT_NE(last, nullptr);
    // The rows' total height below the top edge is the list's bottom; row 399 is a 124 row, so its
    // centre lies 62 above that.
    EXPECT_FLOAT_EQ(last->localPosition.y, 310 - (100 * 44 + 300 * 124) + 62);
    EXPECT_EQ(list->RowFor(390), nullptr);
    EXPECT_LE(made, 8);
}

}  // namespace
}  // namespace engine
