// The side view's stage and floor loading, the run of a side-view dungeon, and the landscape's fades.

#include <cmath>

#include "economy/rewards/reward.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "economy/rewards/lucky_box.h"
#include "forge_battle/effects/pooled.h"
#include "forge_battle/side_view/side_character.h"
#include "forge_battle/side_view/side_chest.h"
#include "forge_battle/side_view/side_enemy.h"
#include "forge_battle/side_view/side_view_layout.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/ui/tab.h"
#include "foundation/ui/ui_manager.h"
#include "screens/dungeon/popup_dungeon_exit.h"
#include "foundation/clock/time_manager.h"
#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/creatures/npc.h"
#include "economy/inventory/inven.h"
#include "economy/shop/shop.h"
#include "economy/skills/skill.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/input/input_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/text/localization_manager.h"
#include "online/social/social_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/animation/skeleton_library.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/label.h"

namespace {

constexpr const char* kMapPath = "Prefabs/Map/";
constexpr float kEntryDelay = 1;

// Picks the component that runs the fades and the dungeon entry: the scene flow when there is one,
// else the caller. A routine may therefore outlast the side view, which is why the routines take a
// Ref to the manager and test it again after a wait before using it.
engine::Component* LongLivedHost(engine::Component& fallback) {
    if (auto* flow = GameSceneManager::I()) return flow;
    return &fallback;
}

std::vector<engine::SpriteRenderer*> MapSprites(engine::Object* map) {
    return map ? map->GetComponentsInChildren<engine::SpriteRenderer>(true) : std::vector<engine::SpriteRenderer*>{};
}

void SetAlpha(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites, float alpha) {
    for (auto& ref : sprites)
        if (auto* s = ref.TryGet()) s->color.a = alpha;
}

// A fade spans many frames, and another fade may destroy the landscape in the meantime. Holding
// Refs lets SetAlpha pass over sprites that are gone, where plain pointers would dangle.
std::vector<engine::Ref<engine::SpriteRenderer>> Refs(const std::vector<engine::SpriteRenderer*>& sprites) {
    std::vector<engine::Ref<engine::SpriteRenderer>> out;
    for (auto* s : sprites)
        out.push_back(s->GetRef<engine::SpriteRenderer>());
    return out;
}

// Without a hero in the scene the full health goes straight into the saved character record.
void HealHero(SideViewManager& manager) {
    if (auto* hero = manager.character.TryGet())
        hero->SetFullHp();
    else
        DataManager::character.currentHp = DataManager::character.objectData.hp;
}

}  // namespace

// Unlike the numbered load, this one has no old landscape to fade out, no monsters to remove and
// no chest roll.
void SideViewManager::LoadStage() {
    isDungeon = false;
    if (stageNum() <= 0) stageNum(1);
    stageData = DataManager::stage.GetFieldData(stageNum());
    if (!stageData) return;
    UpdateStageBGM();
    UpdateStageUI();
    if (auto* label = labelStage.TryGet()) label->SetText(std::to_string(stageNum()));
    StartFadeIn();
    // LoadEnemyAll adds a wave distance of its own, so the first block starts one wave past
    // firstBlockPos here and two waves past it on later loads.
    LoadEnemyAll(firstBlockPos);
}

void SideViewManager::LoadStage(int32_t stage) {
    // The run must be closed first: EndDungeon still needs the run's dungeonData, dungeonCount and
    // tally, and it clears isDungeon, which UpdateStageUI reads to choose between the timer and
    // the progress points.
    if (isDungeon) EndDungeon();
    stageNum(stage < 2 ? 1 : stage);
    stageData = DataManager::stage.GetFieldData(stageNum());
    if (!stageData) return;
    UpdateStageBGM();
    UpdateStageUI();
    StartFadeOutIn();
    if (auto* label = labelStage.TryGet()) label->SetText(std::to_string(stageNum()));
    // Old monsters have to go before LoadEnemyAll, which empties enemyList; afterwards nothing
    // here could find them to remove them.
    ForceRemoveEnemies();
    LoadEnemyAll(firstBlockPos + Global::T_Side_ViewStage_Wave_Distance);
    LoadChest();
}

// Closes the run according to its type and leaves isDungeon false. dungeonData keeps its pointer,
// but GetDungeonData hides it from then on.
void SideViewManager::EndDungeon() {
    if (dungeonData) {
        auto* ui = UIManager::I();
        if (dungeonData->type == DungeonType::Damage) {
            DungeonDamage& record = DataManager::dungeon.damage;
            // The order matters: the reward is checked and the popup shown from the damage record
            // before InitDamage resets it.
            record.CheckReward(*dungeonData);
            if (ui) ui->ShowDamageDungeonExitPopup(*dungeonData);
            record.InitDamage(true);
        } else if (dungeonData->type == DungeonType::Finite) {
            // dungeonCount is the floor being played, so the last one cleared is one less: a death
            // on floor 7 reports 6. Running out of floors fits too, since the count then stands
            // one past the last.
            SocialManager::EventLog("highstage", {{"dungeonid", std::to_string(dungeonData->id)},
                                                  {"stagenum", std::to_string(dungeonCount - 1)}});
            PopupDungeonExit* popup =
                ui ? ui->ShowDungeonExitPopup(DataManager::character, dungeonData->highStage, dungeonCount - 1)
                   : nullptr;
            if (popup && dungeonReward)
                for (const auto& [type, amount] : *dungeonReward)
                    popup->AddReward(type, amount, false);
            // Undoes the game speed that LoadDungeon set for a finite dungeon.
            if (auto* clock = TimeManager::instance) clock->SetTimeScale(1);
        }
    }
    isDungeon = false;
    if (auto* town = TownManager::I())
        if (Tab* tab = town->tabDungeon.TryGet()) tab->Refresh();
}

void SideViewManager::UpdateStageUI() {
    // Clearing the limit first keeps a former floor's countdown from running on into a stage
    // without one. As each new floor passes through here, a timed dungeon gives the full time
    // again per floor.
    timeLimit = 0;
    const bool timed = isDungeon && dungeonData && dungeonData->time_limit != 0;
    if (auto* points = stageMap.TryGet()) points->SetActive(!timed);
    if (auto* timer = stageTimer.TryGet()) timer->SetActive(timed);
    if (!timed) return;
    timeLimit = float(dungeonData->time_limit);
    DrawTimer();
}

void SideViewManager::LoadDungeon(DungeonData& data, int32_t floor) {
    if (data.type == DungeonType::Finite)
        if (auto* clock = TimeManager::instance) clock->SetTimeScale(DataManager::dungeon.gameSpeed);
    dungeonData = &data;
    dungeonStageGroup = DataManager::stage.GetDungeonListData(data.stage_group_id);
    if (dungeonStageGroup.empty()) return;
    // CheckDungeonReward ignores payments outside a run, so this flag has to be set, and the tally
    // emptied, before the skipped floors are paid below.
    isDungeon = true;
    // LoadNextDungeon raises the count before using it, hence one less: a start at floor 5 stores
    // 4, pays floors 1 to 4 and then loads floor 5.
    dungeonCount = floor - 1;
    if (!dungeonReward) dungeonReward.emplace();
    dungeonReward->clear();

    const RewardData& first = DataManager::reward.FindReward(dungeonStageGroup.front()->reward_id);
    const std::pair<MoneyType, int32_t> fixed[] = {{MoneyType::Crystal, first.fixed_crystal},
                                                   {MoneyType::Divine, first.fixed_divine},
                                                   {MoneyType::Jelly, first.fixed_jelly},
                                                   {MoneyType::Medal, first.fixed_medal}};
    // Zero entries put the first row's fixed currencies at the head of the tally, so
    // GetDungeonRewardType can already name one before anything has been earned.
    for (const auto& [type, amount] : fixed)
        if (amount != 0) dungeonReward->emplace_back(type, 0);

    if (floor > 1) {
        // The skipped floors pay at once; the payer adds their currencies to the run's tally.
        data.GetRangedReward(DataManager::character, 1, floor - 1, false);
        const size_t drop = std::min(dungeonStageGroup.size(), size_t(floor - 1));
        dungeonStageGroup.erase(dungeonStageGroup.begin(), dungeonStageGroup.begin() + long(drop));
    }
    LongLivedHost(*this)->StartRoutine(IDungeonEnter(GetRef<SideViewManager>(), data.enter_asset_name));
    LoadNextDungeon();
}

// Steps to the next floor, both at the start of a run and from Play after a clear. A row serves
// floors up to its field_end_num: one ending at 10 is still used on floor 10 and dropped when the
// count reaches 11. With no row left, the run is over.
void SideViewManager::LoadNextDungeon() {
    isDungeon = true;
    ++dungeonCount;
    HealHero(*this);
    if (!dungeonStageGroup.empty() && dungeonStageGroup.front()->field_end_num < dungeonCount)
        dungeonStageGroup.erase(dungeonStageGroup.begin());
    if (dungeonStageGroup.empty()) {
        // Past its last floor the run ends on the field stage the hero was on.
        LoadStage(stageNum());
        return;
    }
    stageData = dungeonStageGroup.front();
    if (auto* label = labelStage.TryGet()) {
        auto* texts = LocalizationManager::I();
        const std::string name = texts && dungeonData ? texts->LoadText(dungeonData->nameid) : std::string();
        label->SetText(name + "-" + std::to_string(dungeonCount));
    }
    UpdateStageBGM();
    UpdateStageUI();
    StartFadeOutIn();
    ForceRemoveEnemies();
    LoadEnemyAll(firstBlockPos + Global::T_Side_ViewStage_Wave_Distance);
}

void SideViewManager::LoadChest() {
    if (!chestList.empty()) return;
    // The roll gives 0 to 99, so a percentage of 30 lets 0 to 29 through; 0 never gives a chest
    // and 100 does not stop one.
    if (Global::Rand().Range(0, 100) >= Global::T_Lucky_Box_Appearance_Percentage) return;
    LuckyBoxData& row = DataManager::luckybox.GetRandomLuckyBoxData();
    engine::Object* parent = field.TryGet();
    engine::Object* o = parent ? pooled::Take(PoolManager::Kind::Side_Chest, parent) : nullptr;
    auto* chest = o ? o->GetComponent<SideChest>() : nullptr;
    if (!chest || !stageData) return;
    engine::Ref<SideViewManager> self = GetRef<SideViewManager>();
    engine::Ref<SideChest> held = chest->GetRef<SideChest>();
    // The callback takes the chest off the list, together with entries whose chest no longer
    // exists. Until the list is empty again, LoadChest adds no other. Both captures are Refs, so a
    // call after the manager is gone does nothing.
    chest->Setting(row, *stageData, stageNum(), [self, held] {
        if (self) std::erase_if(self->chestList, [&](const engine::Ref<SideChest>& c) { return !c || c == held; });
    });
    chestList.push_back(held);
}

void SideViewManager::StartFadeIn() {
    if (stageData) LongLivedHost(*this)->StartRoutine(FadeIn(GetRef<SideViewManager>(), stageData->stage_image));
}

void SideViewManager::StartFadeOutIn() {
    if (stageData) LongLivedHost(*this)->StartRoutine(FadeOutIn(GetRef<SideViewManager>(), stageData->stage_image));
}

// The image name is taken by value, so the coroutine keeps its own copy even if stageData moves to
// another row while it runs.
engine::Routine SideViewManager::FadeIn(engine::Ref<SideViewManager> self, std::string image) {
    if (!self) co_return;
    engine::Object* map = self->map.TryGet();
    if (!map) co_return;
    // This needs Destroy to take the child off its parent at once; otherwise ChildCount would
    // never reach zero.
    while (map->ChildCount() > 0)
        engine::Object::Destroy(map->Child(map->ChildCount() - 1));
    EnsureMapTemplate(kMapPath, image);
    engine::Templates::Instantiate(kMapPath + image, map);
    auto sprites = Refs(MapSprites(map));
    float alpha = 0;
    // The new landscape is made transparent before the first wait, so it does not flash up at full
    // strength.
    SetAlpha(sprites, alpha);
    while (alpha < 1) {
        co_await engine::NextFrame();
        // Each frame adds one fixed step, so the length is counted in frames: a step of 0.02 takes
        // about fifty.
        alpha = std::min(1.0f, alpha + engine::Time::fixedDeltaTime);
        SetAlpha(sprites, alpha);
    }
}

engine::Routine SideViewManager::FadeOutIn(engine::Ref<SideViewManager> self, std::string image) {
    if (!self) co_return;
    auto sprites = Refs(MapSprites(self->map.TryGet()));
    // The fade starts from the faintest sprite, because a new stage may cut into a fade-in still
    // under way. If that had reached 0.4, the fade-out goes on from 0.4 instead of jumping back to
    // full.
    float alpha = 1;
    for (auto& ref : sprites)
        if (auto* s = ref.TryGet()) alpha = std::min(alpha, s->color.a);
    while (alpha > 0) {
        co_await engine::NextFrame();
        if (!self) co_return;
        alpha -= engine::Time::fixedDeltaTime;
        SetAlpha(sprites, std::max(0.0f, alpha));
    }
    // LoadStage does not heal by itself, so after a field load the hero gets full health here,
    // once the old landscape has faded.
    HealHero(*self);
    engine::Routine fadeIn = FadeIn(self, std::move(image));
    co_await fadeIn;
}

engine::Routine SideViewManager::IDungeonEnter(engine::Ref<SideViewManager> self, std::string enterAssetName) {
    // An empty name or "0" means the dungeon has no entry animation.
    if (!self || enterAssetName.empty() || enterAssetName == "0") co_return;
    if (auto* entry = self->dungeonStart.TryGet()) entry->GetObject().SetActive(false);
    co_await engine::WaitSeconds(kEntryDelay);
    if (!self) co_return;
    auto* entry = self->dungeonStart.TryGet();
    if (!entry) co_return;
    auto* texts = LocalizationManager::I();
    const std::string code = texts ? texts->countryCode : std::string("US");
    // The localized skeleton is preferred when it exists: for "gate" and the code "US" that is
    // "gate_US", otherwise plain "gate".
    const std::string localized = enterAssetName + "_" + code;
    auto data =
        ResourceManager::GetDungeonDataAsset(engine::SkeletonLibrary::Exists(localized) ? localized : enterAssetName);
    entry->SetSkeleton(data);
    entry->GetObject().SetActive(true);
    if (data && !data->clips.empty()) entry->SetAnimation(data->clips.front().name, false);
}

engine::Routine SideViewManager::HideEntryWhenDone(engine::Ref<SideViewManager> self) {
    // The entry may not be bound yet when Start runs, so this waits frame by frame until it is.
    // The handler is then added once and hides the entry after each animation that completes,
    // including the one IDungeonEnter plays.
    while (self && !self->dungeonStart)
        co_await engine::NextFrame();
    if (!self) co_return;
    engine::SkeletonAnimation* entry = self->dungeonStart.TryGet();
    engine::Ref<engine::SkeletonAnimation> held = self->dungeonStart;
    entry->onComplete.Add(*self, [held](const std::string&) {
        if (auto* e = held.TryGet()) e->GetObject().SetActive(false);
    });
}

void SideViewManager::OnEnterAnimationEnd() {
    if (auto* entry = dungeonStart.TryGet()) entry->GetObject().SetActive(false);
}

void SideViewManager::Start() {
    StartRoutine(HideEntryWhenDone(GetRef<SideViewManager>()));
}
