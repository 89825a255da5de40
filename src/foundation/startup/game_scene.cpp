#include "foundation/startup/game_scene.h"

#include "forge_battle/effects/effect_templates.h"
#include "forge_battle/field/field_layout.h"
#include "forge_battle/side_view/side_view_layout.h"
#include "forge_battle/town/town_layout.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/clock/time_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/resources/pool_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/ui/game_interface.h"
#include "online/ads/ad_manager.h"
#include "platform/core/world.h"
#include "screens/tutorial/tutorial_layout.h"

void BuildGameScene(engine::SceneLoad& load) {
    load.AddStep([] {
        engine::Object::Create("GameSceneManager")->AddComponent<GameSceneManager>();
        engine::Object::Create("TimeManager")->AddComponent<TimeManager>();
        engine::Object::Create("InputManager")->AddComponent<InputManager>();
        engine::Object* pools = engine::Object::Create("PoolManager");
        pools->SetActive(false);  // the effect rows are given before the pools start filling
        pools->AddComponent<PoolManager>()->effectLists = BattleEffectPools();
        pools->SetActive(true);
        engine::Object* ui = BuildGameInterface();
        // The tutorial's runner comes first: the screens' targets register with it as they are built.
        BuildTutorial(ui);
        TownManager* town = BuildTown(ui);
        BuildBattleLayers(ui, *town);
        BuildSideView(ui, *town);
        BuildFieldDungeon(ui);
    });
    // The rewarded videos: one ad kept loaded ahead for every video button of the game.
    load.AddStep([] { engine::Object::Create("AdManager")->AddComponent<AdManager>(); });
    load.AddStep([] { engine::Object::Create("DataManager")->AddComponent<DataManager>(); });
}
