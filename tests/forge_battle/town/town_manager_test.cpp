#include "forge_battle/town/town_manager.h"

#include <array>
#include <functional>
#include <string>

#include "foundation/input/input_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/ui/tab.h"
#include "platform/core/object.h"
#include "platform/ui/toggle.h"
#include "screens/inventory/inventory_fixture.h"
#include "screens/inventory/inventory_templates.h"
#include "screens/inventory/popup_inven.h"
#include "screens/inventory/popup_item_grade.h"

namespace {

using namespace inventory_test;

/// A tab that only counts what the town does to it.
class CountingTab : public Tab {
public:
    int opened = 0;
    void Open() override { ++opened; }
    void Refresh() override {}
};

struct TownTest : InventoryTest {
    TownManager* town = nullptr;
    std::array<CountingTab*, TownManager::kTabCount> tabs{};

    void SetUp() override {
        InventoryTest::SetUp();
        RegisterInventoryTemplates();
        // The progress is static and would carry over from an earlier test, so it is cleared both
        // here and in TearDown.
        GameSceneManager::loadProgress = 0;
        engine::Object* root = engine::Object::Create("Town");
        town = root->AddComponent<TownManager>();
        // This order gives the tabs their indices, from 0 for the forge to 7 for the deliveries.
        // Moving an entry shifts the digits that the tests expect from Shown.
        engine::Ref<Tab>* slots[] = {&town->tabReinforce, &town->tabSkill, &town->tabArtifact, &town->tabCharacter,
                                     &town->tabDungeon,   &town->tabShop,  &town->tabAchieve,  &town->tabDelivery};
        for (int i = 0; i < TownManager::kTabCount; ++i) {
            engine::Object* button = engine::Object::Create("Button" + std::to_string(i), root);
            auto* toggle = button->AddComponent<engine::Toggle>();
            // The buttons share the town's own group, as the tests expect the forge's button to go
            // off when another comes on.
            toggle->group = TownManager::kTabToggleGroup;
            town->tabButtons.push_back(toggle->GetRef<engine::Toggle>());
            engine::Object* o = engine::Object::Create("Tab" + std::to_string(i), root);
            // Tabs start switched off, so a 1 in Shown can only come from the town.
            o->SetActive(false);
            tabs[size_t(i)] = o->AddComponent<CountingTab>();
            tabs[size_t(i)]->toggle = toggle->GetRef<engine::Toggle>();
            *slots[i] = tabs[size_t(i)]->GetRef<Tab>();
        }
    }
    void TearDown() override {
        GameSceneManager::loadProgress = 0;
        InventoryTest::TearDown();
    }
    /// Which tabs are on, forge first.
    std::string Shown() const {
        // Builds one digit per tab in slot order: "10000000" is the forge alone, and "10010000" is
        // the forge with the character tab over it.
        std::string on;
        for (CountingTab* tab : tabs)
            on += tab->GetObject().ActiveSelf() ? '1' : '0';
        return on;
    }
    // A closed popup can still hang under the parent for a while, so those already destroyed or in
    // the CLOSE state are left out.
    int OpenPopups() {
        int n = 0;
        for (engine::Object* o : ui->PopupParent->GetObject().Children())
            if (auto* p = o->GetComponent<BasePopup>(); p && !o->Destroyed() && p->state != BasePopup::STATE::CLOSE)
                ++n;
        return n;
    }
};

TEST_F(TownTest, StartUpSwitchesOneTabOnPerFrameAndEachAddsAnEighth) {
    // The routine runs up to its first wait inside this call, so the first tab is already on
    // before any frame has passed. That is why the loop checks first and moves on a frame
    // afterwards: at frame 3 it expects 0.375 and "11100000".
    town->StartRoutine(TownManager::WaitLoad(town->GetRef<TownManager>()));
    for (int frame = 1; frame <= TownManager::kTabCount; ++frame) {
        EXPECT_FLOAT_EQ(GameSceneManager::loadProgress, 0.125f * float(frame)) << "frame " << frame;
        EXPECT_EQ(Shown(), std::string(size_t(frame), '1') + std::string(size_t(TownManager::kTabCount - frame), '0'));
        Frames(1);
    }
    EXPECT_FLOAT_EQ(GameSceneManager::loadProgress, 1);
}

TEST_F(TownTest, EachTabComesToTheFrontOverTheForgeWhichNeverGoesOff) {
    town->LoadScene(true);
    EXPECT_EQ(Shown(), "10000000");
    EXPECT_TRUE(town->isMainTab);
    // A lambda cannot capture a member by its name, so the pointer is copied into a local first.
    TownManager* t = town;
    const std::function<void()> handlers[] = {[t] { t->OnClickTabSkill(); },     [t] { t->OnClickTabArtifact(); },
                                              [t] { t->OnClickTabCharacter(); }, [t] { t->OnClickTabDungeon(); },
                                              [t] { t->OnClickTabShop(); },      [t] { t->OnClickTabAchieve(); },
                                              [t] { t->OnClickTabDelivery(); }};
    for (int i = 0; i < 7; ++i) {
        handlers[i]();
        std::string expected = "10000000";
        // The handlers leave out the forge, so handler i belongs to tab i + 1. The first gives
        // "11000000" and the last "10000001". Nothing is reset between rounds, so each switch must
        // also turn off the tab before it.
        expected[size_t(i + 1)] = '1';
        EXPECT_EQ(Shown(), expected) << i;
        EXPECT_FALSE(town->isMainTab);
        EXPECT_TRUE(town->tabButtons[size_t(i + 1)]->Value());
        EXPECT_FALSE(town->tabButtons[0]->Value());
    }
    town->OnClickTabEquip();
    EXPECT_EQ(Shown(), "10000000");
    EXPECT_TRUE(town->isMainTab);
    EXPECT_TRUE(town->tabButtons[0]->Value());
}

TEST_F(TownTest, TheBackKeyReturnsToTheForgeBeforeItAsksToQuit) {
    town->LoadScene(true);
    town->OnClickTabShop();
    Frames(1);
    input->CallEscape();
    EXPECT_TRUE(town->isMainTab);
    EXPECT_EQ(Shown(), "10000000");
    Frames(1);
    // The first press is used up by the return to the forge and must not open the question as
    // well.
    EXPECT_EQ(OpenPopups(), 0);
    input->CallEscape();  // on the forge: the question whether to leave
    Frames(1);
    EXPECT_TRUE(Open<BasePopup>("Panel_Message"));
}

TEST_F(TownTest, AnyTabSwitchClosesEveryPopup) {
    town->LoadScene(true);
    ui->ShowInvenPopup();
    ui->ShowItemGradePopup();
    Frames(2);
    ASSERT_EQ(OpenPopups(), 2);
    town->OnClickTabSkill();
    Frames(1);
    EXPECT_EQ(OpenPopups(), 0);
    // Closed popups must also give up their place in the back key's list, or the next press would
    // go to one that is gone.
    EXPECT_EQ(input->EscapeCount(), 0);
    ui->ShowItemGradePopup();
    Frames(1);
    town->OnClickTabEquip();  // the switch back closes them too
    Frames(1);
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(TownTest, TheFieldDungeonHidesTheTownAndTheReturnStartsOnTheForge) {
    // The object stands outside the town's own tree, so it is hidden only if the town goes through
    // townObjects.
    engine::Object* hud = engine::Object::Create("Hud");
    town->townObjects.push_back(hud->GetRef());
    town->LoadScene(true);
    town->OnClickTabDungeon();
    town->LoadScene(false);
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_FALSE(town->GetObject().ActiveSelf());
    // The dungeon tab was in front when the town was left, so this shows that the return resets
    // the tabs and does not bring back the last one.
    town->LoadScene(true);
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_EQ(Shown(), "10000000");
    EXPECT_TRUE(town->isMainTab);
}

}  // namespace
