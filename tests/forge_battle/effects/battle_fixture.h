#pragma once
// A small game scene for the battle's effects: the currencies with their bar, the screen manager with the battle's
// layers, the scene-flow manager that hosts long routines, and every pool filled from the battle's templates
// (pools of other features get a bare object).

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "economy/inventory/inven.h"
#include "forge_battle/effects/effect_templates.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/resources/pool_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/graphics/sprite_library.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_sprite.h"

namespace battle_test {

struct BattleTest : economy_test::EconomyTest {
    UIManager* ui = nullptr;
    PoolManager* pools = nullptr;
    TownManager* town = nullptr;
    engine::Object* uiRoot = nullptr;

    void SetUp() override {
        EconomyTest::SetUp();
        engine::Log::SetConsoleOutput(false);
        for (int t = 1; t <= kMoneyTypeCount; ++t)
            DataManager::inven.money.emplace(MoneyType(t), Money(MoneyType(t)));
        engine::Object::Create("GameSceneManager")->AddComponent<GameSceneManager>();
        uiRoot = engine::Object::Create("UI");
        uiRoot->AddComponent<engine::Panel>();
        ui = uiRoot->AddComponent<UIManager>();
        town = engine::Object::Create("Town")->AddComponent<TownManager>();
        BuildBattleLayers(uiRoot, *town);
        // The gold icon sits at the top of the screen, where the bar is.
        engine::Object* icon = engine::Object::Create("GoldIcon", uiRoot);
        icon->localPosition = {0, 1, 0};
        ui->goldSlot.sprite = icon->AddComponent<engine::UISprite>()->GetRef<engine::UISprite>();
        RegisterBattleEffectTemplates();
        for (auto& row : PoolManager::PoolListItems()) {
            std::string path = std::string(PoolManager::path) + row.templatePath;
            if (!engine::Templates::Has(path))
                engine::Templates::Register(path, [](engine::Object* p) { return engine::Object::Create("x", p); });
        }
        engine::Object* host = engine::Object::Create("PoolManager");
        host->SetActive(false);
        pools = host->AddComponent<PoolManager>();
        pools->effectLists = BattleEffectPools();
        host->SetActive(true);
        for (int i = 0; i < 200 && !pools->isLoaded; ++i)
            Frames(1);
    }
    void TearDown() override {
        EconomyTest::TearDown();
        engine::Templates::Reset();
        engine::SpriteLibrary::Reset();
        engine::Log::SetConsoleOutput(true);
    }
    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(seconds);
            world.Frame(seconds);
        }
    }
    Pool& PoolOf(PoolManager::Kind kind) { return *(*pools)[kind]; }
    Money& Gold() { return DataManager::inven.GetMoney(MoneyType::Gold); }
};

}  // namespace battle_test
