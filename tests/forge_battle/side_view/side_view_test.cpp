/*
 * Checks the side view at two levels: pure calculations such as gold shares, timer text and
 * scenery positions, then whole battles run frame by frame on the fixture's small data set. The
 * battle tests change rows in the shared containers, enter the CREATE state so that monsters are
 * made from them, and step frames until a stage number or fighter state shows the result. The
 * combat tests start one step later, with a monster already standing, and arm single blows by
 * hand. Several of them return a fighter to its pool and take it out again to see that nothing
 * carries over from its former life.
 */
#include <gtest/gtest.h>

#include "forge_battle/side_view/side_creature_info.h"
#include "forge_battle/side_view/side_enemy_evolve.h"
#include "forge_battle/side_view/side_scenery.h"
#include "forge_battle/side_view/side_view_fixture.h"
#include "foundation/ui/scaler.h"
#include "forge_battle/effects/effect_controller.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/graphics/camera.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "economy/items/item_data.h"

namespace {

using side_view_test::SideViewTest;
using STATE = SideCreature::STATE;
constexpr int kFormAttack = 9001;

// The share is a whole number and the remainder is dropped: 100 over 7 gives 14 each, leaving 2
// unpaid. A count of zero must return 0 before any division.
TEST(SideViewRules, GoldIsSplitOverTheMonstersAndANoMonsterStageSplitsNothing) {
    EXPECT_EQ(SideViewManager::GoldShare(100, 7), 14);
    EXPECT_EQ(SideViewManager::GoldShare(100, 1), 100);
    EXPECT_EQ(SideViewManager::GoldShare(100, 0), 0);
}

TEST(SideViewRules, TheTimerReadsMinutesSecondsAndHundredthsAndNeverGoesNegative) {
    // Hundredths are cut, not rounded: 65.437 is 1 minute, 5 seconds and 43 hundredths, where
    // rounding would show 44. In the same way 0.009 stays at zero.
    EXPECT_EQ(SideViewManager::FormatTime(65.437f), "01:05.43");
    EXPECT_EQ(SideViewManager::FormatTime(0.009f), "00:00.00");
    EXPECT_EQ(SideViewManager::FormatTime(-3), "00:00.00");
}

TEST(SideViewRules, SceneryDepthsAndTheTileWrap) {
    EXPECT_FLOAT_EQ(SideBackground::DepthSpeed(20), 0);
    EXPECT_FLOAT_EQ(SideBackground::DepthSpeed(-4), 0.8f);
    EXPECT_FLOAT_EQ(SideBackground::Advance(0.25f, 1, 30, 1), 0.25f);  // one whole repeat wraps back
    // A tile that steps past the wrap point is put back exactly, the overshoot dropped.
    const float step = 0.03f;  // 0.02 s at 2.25 units/s times two thirds
    // The speed argument works out to 2.25, so the tile moves 0.02 * 2.25 * 2/3 = 0.03, from -4.99
    // to -5.02. That is past -5, so it returns to 6.4 rather than 6.38. The next case moves 0.02
    // and stays short of the wrap point.
    EXPECT_FLOAT_EQ(SideTile::Advance(-4.99f, 0.02f, step / 0.02f * 1.5f, -5, 6.4f), 6.4f);
    EXPECT_FLOAT_EQ(SideTile::Advance(-4.0f, 0.02f, 1.5f, -5, 6.4f), -4.02f);
}

TEST(SideViewRules, TheHighSkyBandHangsPastTheTopEdgeAndHidesWhereItWouldMeetTheClouds) {
    constexpr float kFloor = 230, kHeight = 400;
    struct Case {
        float viewTop;
        std::optional<float> foot;
    } cases[] = {
        {431, std::nullopt},  // a 9:16 screen: no room, the band draws nothing
        {605, std::nullopt},  // one pixel short
        {606, kFloor},        // just room: the foot rests on the floor
        {680, 304},           // a tall phone: hung from 24 pixels past the top edge
    };
    // The foot is the view top plus 24 less the picture height, and it counts only if it is not
    // below the floor. For 680 that is 680 + 24 - 400 = 304; for 606 it is exactly 230; for 605 it
    // is 229, one below the floor, so there is no band.
    for (const Case& c : cases)
        EXPECT_EQ(SideSkyBand::FootFor(c.viewTop, kFloor, kHeight), c.foot) << c.viewTop;
    EXPECT_EQ(SideSkyBand::FootFor(2000, kFloor, 0), std::nullopt);  // no picture, no band
}

TEST(SideViewRules, AnAnimatedItemCyclesItsFrames) {
    ItemData sword;
    sword.imageName = "W";
    sword.isAni = true;
    sword.AniFrameCount = 3;
    int32_t frame = 0;
    std::vector<std::string> seen;
    // The fourth call passes frame 3 of a three-frame item, which has to wrap to W_0 instead of
    // naming a picture past the end.
    for (int i = 0; i < 4; ++i, ++frame)
        seen.push_back(SideCharacter::GetImageName(&sword, frame));
    EXPECT_EQ(seen, (std::vector<std::string>{"W_0", "W_1", "W_2", "W_0"}));
    sword.isAni = false;
    // The counter is passed by reference. A still item uses its bare image name and sets the
    // counter back to 0, so a stale frame number is not carried into the next animated item.
    frame = 2;
    EXPECT_EQ(SideCharacter::GetImageName(&sword, frame), "W");
    EXPECT_EQ(frame, 0);
}

// The fixture's row has two blocks with one monster each, and its reward is 100 gold. Each monster
// therefore carries 100 / 2 = 50, and clearing the stage stores 50 + 50 from the monsters plus 100
// for the stage, 200 in all.
TEST_F(SideViewTest, ClearingAStagePaysItsGoldAndItsRewardThenLoadsTheNext) {
    side->SetState(SideViewManager::STATE::CREATE);
    ASSERT_EQ(Enemies().size(), 2u);
    EXPECT_EQ(side->BlockLastEnemys, (std::vector<int32_t>{1, 1}));
    for (SideEnemy* e : Enemies())
        EXPECT_EQ(e->rewardNum, 50);  // 100 gold over two monsters
    ASSERT_TRUE(RunUntil([&] { return side->stageNum() == 2; }, 60));
    // Both monsters' shares and the stage reward: stored from the moment the coins set off.
    EXPECT_EQ(Gold().Get(), engine::BigInt(200));
    EXPECT_EQ(DataManager::achieve.highStage, 2);
    EXPECT_EQ(Enemies().size(), 2u);
    // The next stage must also start moving by itself; having its monsters in place is not enough.
    EXPECT_TRUE(RunUntil([&] { return side->isScroll; }, 1));
}

TEST_F(SideViewTest, MonstersGlideEvenlyAtSixtyFramesAlthoughTheRulesStepFiftyTimesASecond) {
    side->SetState(SideViewManager::STATE::CREATE);
    Frames(10);
    ASSERT_TRUE(side->isScroll);
    // The drawn skeleton is measured, not the monster's own object. With 50 rule steps spread over
    // 60 frames, about one frame in six has no step, so a position that changed only on steps
    // would stand still there and miss the 5% tolerance.
    engine::Object& body = *Enemies().front()->skeleton->object();
    const float perFrame = side->scrollSpeed / 60;
    float last = body.WorldPosition().x;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        const float now = body.WorldPosition().x;
        // Drawn in the side view's world, which is scaled by the view's own scale.
        EXPECT_NEAR(last - now, perFrame * GameViewScaler::scale, perFrame * GameViewScaler::scale * 0.05f) << i;
        last = now;
    }
}

TEST_F(SideViewTest, AFallenHeroGoesBackAStageButNeverBelowTheFirst) {
    // Far above the hero's 1000 health, and set before CREATE so that the monsters are made from
    // the changed row.
    DataManager::npc.dic[side_view_test::kMonster].atk = 100000;
    DataManager::character.currentStage = 3;
    side->SetState(SideViewManager::STATE::CREATE);
    ASSERT_TRUE(RunUntil([&] { return hero->state == STATE::DIE; }, 60));
    // The stage number has already dropped when the death is first seen, before the hero returns.
    EXPECT_EQ(side->stageNum(), 2);
    // He comes back two seconds later, healed by the stage's fade.
    ASSERT_TRUE(RunUntil([&] { return hero->state == STATE::MOVE; }, 5));
    EXPECT_EQ(hero->currentHp, 1000);

    // Calls the step back directly at stage 1, the lower limit, where the number must stay as it
    // is.
    DataManager::character.currentStage = 1;
    side->LoadPrevStage();
    EXPECT_EQ(side->stageNum(), 1);
}

TEST_F(SideViewTest, ALevelGainedAnywhereHealsTheHeroInTheSideView) {
    side->SetState(SideViewManager::STATE::CREATE);
    Frames(1);
    hero->currentHp = 10;
    // The level is raised in the shared character data and nothing is called on the hero. One
    // frame later he must be back at his full 1000 health with the level-up effect showing.
    DataManager::character.objectData.level += 1;
    Frames(1);
    EXPECT_EQ(hero->currentHp, 1000);
    EXPECT_TRUE(hero->levelupEffect->ActiveSelf());
}

TEST_F(SideViewTest, AStageWithNoMonstersIsClearedOnTheNextFrame) {
    DataManager::stage.fieldStages[0].normal_monsters = {999};  // no such monster: nothing is made
    side->SetState(SideViewManager::STATE::CREATE);
    EXPECT_TRUE(Enemies().empty());
    Frames(1);
    EXPECT_EQ(side->stageNum(), 2);
    EXPECT_EQ(Gold().Get(), engine::BigInt(100));  // the stage reward only
}

TEST_F(SideViewTest, ARunEnteredPastItsLastFloorEndsOnTheFieldStage) {
    StageData floor = DataManager::stage.fieldStages[0];
    floor.type_area = StageArea::Dungeon;
    floor.group = 77;
    floor.field_start_num = 1;
    floor.field_end_num = 1;
    // Both rows of group 77 cover a single floor, so floor 9 lies beyond the end of the run. The
    // field stage number, 4, must survive the failed entry, and the field row for 1 to 1000 must
    // be in use again with its two monsters.
    DataManager::stage.dungeonStages = {floor, floor};
    DungeonData dungeon;
    dungeon.type = DungeonType::Finite;
    dungeon.stage_group_id = 77;
    DataManager::character.currentStage = 4;
    side->SetState(SideViewManager::STATE::CREATE);

    side->LoadDungeon(dungeon, 9);
    EXPECT_FALSE(side->isEnterDungeon());
    EXPECT_EQ(side->get_stage(), &DataManager::stage.fieldStages[0]);
    EXPECT_EQ(side->stageNum(), 4);
    EXPECT_EQ(Enemies().size(), 2u);
}

TEST_F(SideViewTest, TheTallyKeepsItsOrderAndIsOnlyKeptInARun) {
    side->CheckDungeonReward(MoneyType::Crystal, 5);
    EXPECT_EQ(side->GetDungeonRewardType(), MoneyType::None);
    // Puts the manager in a run by hand, without loading a dungeon: both the flag and an empty
    // tally are set before anything is counted.
    side->isDungeon = true;
    side->dungeonReward.emplace();
    side->CheckDungeonReward(MoneyType::Jelly, 5);
    side->CheckDungeonReward(MoneyType::Crystal, 2);
    side->CheckDungeonReward(MoneyType::Jelly, 3);
    // Jelly was counted first and stays in front although crystal came between its two entries.
    // The second jelly amount is added to the first, 5 + 3 = 8, rather than starting a new entry.
    EXPECT_EQ(side->GetDungeonRewardType(), MoneyType::Jelly);
    EXPECT_EQ(side->GetDungeonRewardNum(), 8);
}

// Fighters struck and striking across a return to the pool.
struct CombatTest : SideViewTest {
    SideEnemy* monster = nullptr;
    // The order matters: the base builds the side view, CREATE then makes the monsters, and only
    // after that does the list have a front to take.
    void SetUp() override {
        SideViewTest::SetUp();
        side->SetState(SideViewManager::STATE::CREATE);
        monster = Enemies().front();
    }
    /// Puts the two face to face, the blow due.
    void FaceOff(SideCreature& attacker, SideCreature& victim) {
        // An attack needs all three: a target, the due flag and a state from which it can start.
        // Tests that strike repeatedly call this again before each blow.
        attacker.target = victim.GetRef<SideCreature>();
        attacker.isAttack = true;
        attacker.state = STATE::IDLE;
    }
};

TEST_F(CombatTest, AMonsterSentBackToItsPoolStrikesNobody) {
    // A slow attack clip so the blow is still on its way when the monster leaves.
    monster->objectData.attackSpeed = 1;
    FaceOff(*monster, *hero);
    monster->Attack();
    ASSERT_EQ(monster->state, STATE::ATTACK);
    // One point against 10 health leaves the monster alive, so it goes back to the pool with both
    // a blow and a flash unfinished.
    monster->Hit(1);  // its hit flash starts too
    monster->ForceRemove();
    Pool& pool = PoolOf(PoolManager::Kind::Side_Enemy);
    engine::Object* reused = nullptr;
    // The search is limited to as many draws as the pool has objects, so it ends even if this one
    // never comes out. The assertion after it stops the test in that case, as the checks below
    // mean nothing on a different object.
    for (int i = 0; i < pool.TotalCount() && reused != &monster->GetObject(); ++i)
        reused = pool.Get(side->field.TryGet());
    ASSERT_EQ(reused, &monster->GetObject());
    monster->Setting(DataManager::npc.dic[side_view_test::kMonster]);
    // The new monster faces the hero at once; only its own attacks may strike him.
    monster->target = hero->GetRef<SideCreature>();
    monster->isAttack = false;
    monster->attackTimer = 100;
    const int64_t before = hero->currentHp;
    // The hero is kept from fighting as well, so during the next frames a change in his health
    // could come only from the blow begun in the monster's former life.
    hero->state = STATE::MOVE;
    hero->isAttack = false;
    Frames(3);
    EXPECT_EQ(hero->currentHp, before);
    EXPECT_EQ(monster->skeleton->flash.a, 0) << "the old life's flash goes on";
}

TEST_F(CombatTest, ABlowAimedAtAMonsterNeverLandsOnTheNextOneMadeFromItsObject) {
    // Slows the hero's attack so that his blow is still pending when the monster is removed.
    DataManager::character.objectData.attackSpeed = 1;
    monster->currentHp = 1000000;
    FaceOff(*hero, *monster);
    hero->Attack();
    ASSERT_EQ(hero->state, STATE::ATTACK);
    monster->ForceRemove();
    // The pool hands its free objects out in turn; take them until this one comes out again.
    Pool& pool = PoolOf(PoolManager::Kind::Side_Enemy);
    engine::Object* reused = nullptr;
    for (int i = 0; i < pool.TotalCount() && reused != &monster->GetObject(); ++i)
        reused = pool.Get(side->field.TryGet());
    ASSERT_EQ(reused, &monster->GetObject());
    monster->Setting(DataManager::npc.dic[side_view_test::kMonster]);
    Frames(2);
    // Setting refills health to the row's 10, so anything less would mean that the blow meant for
    // the former monster had landed.
    EXPECT_EQ(monster->currentHp, 10);
}

TEST_F(CombatTest, ADueAttackWaitsForATarget) {
    hero->isAttack = true;
    hero->target = {};
    hero->state = STATE::IDLE;
    hero->Attack();
    EXPECT_NE(hero->state, STATE::ATTACK);
    // The due flag has to stay set when there is no target. Clearing it would use up the attack
    // without striking anyone.
    EXPECT_TRUE(hero->isAttack);
}

TEST_F(CombatTest, DodgeDecidesEveryMeleeBlow) {
    struct Case {
        float dodge;
        bool struck;
    };
    // At 100 and 0 the outcome is certain, so five rounds of each must all agree. Health is
    // restored every round, so that a drop can only come from that round's blow.
    for (Case c : {Case{100, false}, Case{0, true}}) {
        for (int i = 0; i < 5; ++i) {
            monster->objectData.dodgePer = c.dodge;
            monster->currentHp = 1000000;
            FaceOff(*hero, *monster);
            hero->Attack();
            Frames(1);
            EXPECT_EQ(monster->currentHp < 1000000, c.struck) << "dodge " << c.dodge;
        }
    }
}

TEST_F(CombatTest, AMissShowsOverItsTargetWhereverTheSideCameraLooks) {
    engine::Camera* screen = engine::UIRoot::Create("UIRoot")->camera.TryGet();
    ASSERT_NE(screen, nullptr);
    engine::Camera* sideCamera = side->sideCamera.TryGet();
    sideCamera->GetObject().localPosition = {0.3f, 0.1f, 0};  // a shake, or a camera that follows
    monster->objectData.dodgePer = 100;
    monster->currentHp = 1000000;
    FaceOff(*hero, *monster);
    hero->Attack();
    Frames(1);
    engine::UISprite* miss = nullptr;
    for (engine::Object* o : ui->sideViewField->Children())
        if (auto* sprite = o->GetComponent<engine::UISprite>();
            sprite && o->ActiveSelf() && sprite->SpriteName() == "miss")
            miss = sprite;
    ASSERT_NE(miss, nullptr);
    const glm::vec3 at = monster->GetObject().WorldPosition();
    // The miss sprite belongs to the interface, which another camera draws. The monster's point is
    // turned into a viewport position by the side camera and then into a world point by the
    // interface camera, which is where the sprite should be.
    const glm::vec2 seen = screen->ViewportToWorld(sideCamera->WorldToViewport({at.x, at.y}));
    EXPECT_NEAR(miss->GetObject().WorldPosition().x, seen.x, 1e-4);
    EXPECT_GT(miss->GetObject().WorldPosition().y, seen.y);  // a little above the point, never below it
    EXPECT_GT(std::abs(seen.x - at.x), 0.1f);                // the side world's own point would be off to one side
}

TEST_F(CombatTest, DamageIsCutByTheShrugOffShareAndTheInvincibleHeroTakesNone) {
    struct Case {
        float shrug;
        int64_t hit, taken;
    };
    // The share is a percentage taken off the blow: 50 turns 40 into 20. At 150 the plain sum
    // would be -20 and would heal the monster, so the damage must stop at 0.
    for (Case c : {Case{0, 40, 40}, Case{50, 40, 20}, Case{100, 40, 0}, Case{150, 40, 0}}) {
        monster->objectData.hit_datame = c.shrug;
        monster->currentHp = 1000;
        monster->Hit(c.hit);
        EXPECT_EQ(1000 - monster->currentHp, c.taken) << c.shrug;
    }
    Global::isInvincible = true;
    hero->currentHp = 500;
    hero->Hit(400);
    EXPECT_EQ(hero->currentHp, 500);
    // The flag is global and would carry over into later tests if it were left on.
    Global::isInvincible = false;
}

TEST_F(CombatTest, EachFormOfTheUndyingMonsterWearsItsOwnCastParticles) {
    SkillData& attack = DataManager::skill.skills[kFormAttack];
    attack.id = kFormAttack;
    attack.effect_cast_prefab = "skill_cast";
    ObjectData caster = DataManager::npc.dic[side_view_test::kMonster];
    caster.id = side_view_test::kMonster + 1;
    // Ties the second form to the attack row above, whose cast effect names the pool watched here.
    // The plain first form has no such link, so it must wear no particles.
    caster.normalAttackId = kFormAttack;
    DataManager::npc.dic[caster.id] = caster;
    Pool& casts = *pools->skills.at("skill_cast");
    const int free = casts.FreeCount();

    auto* undying =
        PoolOf(PoolManager::Kind::Side_EnemyEvolve).Get(side->field.TryGet())->GetComponent<SideEnemyEvolve>();
    undying->Setting({side_view_test::kMonster, caster.id, caster.id});
    EXPECT_FALSE(undying->particleCasting);
    undying->Resetting(caster.id);
    ASSERT_TRUE(undying->particleCasting);
    EXPECT_EQ(undying->particleCasting->GetObject().Parent(), &undying->GetObject());
    undying->Resetting(caster.id);  // the same form keeps the particles it wears
    // Exactly one set is out of the pool after two calls with the same form. A second set taken,
    // or the first given back, would change this count.
    EXPECT_EQ(casts.FreeCount(), free - 1);
    undying->ForceRemove();
    EXPECT_FALSE(undying->particleCasting);
    EXPECT_EQ(casts.FreeCount(), free);
}

TEST_F(CombatTest, TheUndyingMonsterNeverFallsAndShowsAnEndlessBar) {
    engine::Object* o = PoolOf(PoolManager::Kind::Side_EnemyEvolve).Get(side->field.TryGet());
    auto* undying = o->GetComponent<SideEnemyEvolve>();
    ASSERT_NE(undying, nullptr);
    undying->Setting({side_view_test::kMonster, side_view_test::kMonster});
    SideCreatureInfo* plate = hero->InfoEnemy.TryGet();
    ASSERT_NE(plate, nullptr);
    undying->InfoUpdate(plate);
    // The blow is far beyond the row's 10 health. The plate was attached beforehand, so the
    // endless sign and the full bar are read after the damage has been dealt.
    undying->Hit(1000000);
    EXPECT_FALSE(undying->IsDead());
    EXPECT_NE(undying->state, STATE::DIE);
    EXPECT_EQ(plate->labelHp->GetText(), "\u221e");
    EXPECT_FLOAT_EQ(plate->sliderHp->Value(), 1);
}

}  // namespace
