#pragma once
// The town with the achievement and delivery tabs, over a small set of rules data that each test writes: the
// data manager reports loaded, the game clock ticks, and popups open under a popup parent.

#include <gtest/gtest.h>

#include "app/templates.h"
#include "economy/achieve/achieve.h"
#include "economy/economy_fixture.h"
#include "forge_battle/town/town_layout.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/clock/time_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/popups/base_popup.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/graphics/sprite_library.h"
#include "platform/ui/panel.h"

namespace quest_test {

struct QuestTabs : economy_test::EconomyTest {
    TownManager* town = nullptr;
    UIManager* ui = nullptr;

    void SetUp() override {
        EconomyTest::SetUp();
        for (int t = 1; t <= kMoneyTypeCount; ++t)
            DataManager::inven.money.emplace(MoneyType(t), Money(MoneyType(t)));
        engine::Object::Create("Flow")->AddComponent<GameSceneManager>();
        engine::Object::Create("Input")->AddComponent<InputManager>();
        ui = engine::Object::Create("UI")->AddComponent<UIManager>();
        ui->PopupParent = engine::Object::Create("Popups")->AddComponent<engine::Panel>()->GetRef<engine::Panel>();
        app::RegisterTemplates();  // the town builds every tab, so every screen's templates
        engine::Object* data = engine::Object::Create("Data");
        data->SetActive(false);  // the tables are the test's own
        data->AddComponent<DataManager>()->isLoaded = true;
        engine::Object::Create("Time")->AddComponent<TimeManager>();
    }
    void TearDown() override {
        GameSceneManager::ResetStatics();
        EconomyTest::TearDown();
        engine::SpriteLibrary::Reset();  // the rows asked for art this test does not load
    }

    /// Builds the town, lets every tab open, and brings `tab` to the front.
    void OpenTown(engine::Ref<Tab> TownManager::*tab) {
        town = BuildTown(engine::Object::Create("Interface"));
        GameSceneManager::isLoaded = true;
        for (Tab* t : town->TabsInOrder())
            if (t) t->GetObject().SetActive(true);
        Frames(2);
        town->ChangeTab((town->*tab).TryGet());
        Frames(1);
    }
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(seconds);
            world.Frame(seconds);
        }
    }
    /// Whether a popup of that template is open.
    bool PopupOpen(std::string_view name) {
        for (engine::Object* o : ui->PopupParent->GetObject().Children())
            if (o->Name() == name && !o->Destroyed())
                if (auto* p = o->GetComponent<BasePopup>(); p && p->state != BasePopup::STATE::CLOSE) return true;
        return false;
    }
    InputManager& input() { return *InputManager::I(); }
    void SetNow(const engine::DateTime& t) { clock.ShiftWallClock(t.LocalSeconds() - clock.LocalSeconds()); }
};

/// A mission or quest, active, with its progress and a gold reward.
inline AchieveData Quest(int id, AchieveType type, AchieveCategory category, int target, int value = 0,
                         bool repeat = false) {
    AchieveData a;
    a.id = id;
    a.descid = 1;
    a.type = type;
    a.category = category;
    a.setValue(engine::BigInt(value));
    a.recodeValue = engine::BigInt(target);
    a.isRepeat = repeat;
    a.isActive = true;
    a.rewardType = MoneyType::Gold;
    a.rewardValue = 50;
    return a;
}

inline void SetAchievements(std::vector<AchieveData> rows) {
    DataManager::achieve.achieveList.list = std::move(rows);
    DataManager::achieve.Reindex();
}

}  // namespace quest_test
