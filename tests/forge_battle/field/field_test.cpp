/*
 * Plays the field dungeon through the shared field scene: a test enters a floor, hits or removes
 * creatures, steps frames and reads the floor's state, the doors, the pools and the wallet. Enter
 * must come first, because the current floor and its monsters exist only once the run has set them
 * up. Many checks guard against paying twice or returning an object twice, so they record gold or
 * free counts beforehand and compare afterwards.
 */
#include <string>

#include "forge_battle/effects/effect.h"
#include "forge_battle/effects/hp.h"
#include "forge_battle/effects/pooled.h"
#include "forge_battle/field/door.h"
#include "forge_battle/field/drop_object.h"
#include "forge_battle/field/field_fixture.h"
#include "forge_battle/field/field_rules.h"
#include "forge_battle/field/potion.h"
#include "platform/physics/collider.h"
#include "platform/ui/progress_bar.h"
#include "platform/physics/rigidbody.h"

namespace {

using namespace field_test;
using Kind = PoolManager::Kind;

// Floors count from 1 here. A frequency of 5 marks floors 5 and 10, 0 marks none, and -1 marks
// each floor just as 1 does.
TEST(FieldRules, BossFloorsFollowTheFrequency) {
    struct Case {
        int frequency;
        std::string bossFloors;  // of floors 1 to 10
    };
    for (const Case& c :
         {Case{5, "0000100001"}, Case{0, "0000000000"}, Case{-1, "1111111111"}, Case{1, "1111111111"}}) {
        std::string got;
        for (int floor = 1; floor <= 10; ++floor)
            got += field_rules::IsBossFloor(floor, c.frequency) ? '1' : '0';
        EXPECT_EQ(got, c.bossFloors) << "every " << c.frequency;
    }
}

TEST_F(FieldTest, AFloorMakesItsMonstersAndItsClearPaysAndOpensTheDoors) {
    // A run's first floor pays as the best level cleared pays: level 1 here.
    DataManager::dungeon.FindDungeon(Dungeon::kFieldDungeonId).highStage = 1;
    Enter();
    EXPECT_EQ(Monsters().size(), 3u);
    EXPECT_FALSE(game->backDoor->IsOpen());
    const engine::BigInt gold = Gold().Get();
    // Far above a slime's 50 hit points, so one hit fells each of them. Monsters() returns a copy,
    // so the loop is not disturbed as they fall.
    for (BaseCreature* m : Monsters())
        m->Hit(1000);
    Frames(60);
    EXPECT_EQ(Floor().state, Stage::STATE::CLEAR);
    EXPECT_TRUE(game->backDoor->IsOpen());
    EXPECT_TRUE(game->frontDoor->IsOpen());
    EXPECT_TRUE(DataManager::spirit.isClear);
    // The floor's ten coins and the pickups, which land on the wallet and on the run's tally alike.
    Frames(300);
    EXPECT_GE(Gold().Get(), gold + engine::BigInt(10));
    // The tally has to match the wallet's gain exactly, so a payment that reaches one and not the
    // other fails here even though the check above is only a lower bound.
    EXPECT_EQ(engine::BigInt(game->moneys[MoneyType::Gold]), Gold().Get() - gold);
}

TEST_F(FieldTest, AFloorClearedBeforeTheRunWasLeftComesBackOpenAndEmpty) {
    DataManager::dungeon.FindDungeon(Dungeon::kFieldDungeonId).highStage = 1;
    Enter();
    const engine::BigInt gold = Gold().Get();
    Floor().Init(0, true, true);
    Frames(30);
    EXPECT_EQ(Floor().ObjectField->ChildCount(), 0);
    EXPECT_TRUE(game->backDoor->IsOpen());
    EXPECT_TRUE(game->frontDoor->IsOpen());
    EXPECT_EQ(Gold().Get(), gold) << "its reward was paid when it was cleared";
}

TEST_F(FieldTest, LeftoversOfAFloorGoBackToTheirOwnPools) {
    Enter();
    engine::Object* effects = Floor().EffectField.TryGet();
    // Counted before anything is taken, so equal numbers at the end mean that each object went
    // back to the pool it came from.
    const int drops = PoolOf(Kind::Drop).FreeCount(), potions = PoolOf(Kind::Potion).FreeCount(),
              sparks = PoolOf(Kind::HIT).FreeCount();
    pooled::Take(Kind::Drop, effects)->GetComponent<DropObject>()->Init(DropKind::GOLD);
    pooled::Take(Kind::Potion, effects);
    // The effect has to carry its pool's kind: one marked NONE is destroyed at its end instead of
    // being returned.
    pooled::Take(Kind::HIT, effects)->GetComponent<Effect>()->poolKind = Kind::HIT;
    Frames(1);
    Floor().Init(1, false, false);
    Frames(1);
    EXPECT_EQ(effects->ChildCount(), 0);
    EXPECT_EQ(PoolOf(Kind::Drop).FreeCount(), drops);
    EXPECT_EQ(PoolOf(Kind::Potion).FreeCount(), potions);
    EXPECT_EQ(PoolOf(Kind::HIT).FreeCount(), sparks);
}

TEST_F(FieldTest, ABarBackInItsPoolIsForgottenAndAHitWithoutOneIsHarmless) {
    Enter();
    BaseCreature* slime = Monsters().front();
    Hp* bar = slime->HpSlider.TryGet();
    ASSERT_NE(bar, nullptr);
    bar->Remove();  // back in the pool by another way than the slime's own removal
    // Other fighters take bars until the pool hands that one out again.
    Hp* taken = nullptr;
    // The loop takes at most as many bars as were free at the start, and the removed bar is among
    // them, so it ends even if the pool hands that one out last.
    for (int free = PoolOf(Kind::HP).FreeCount(); free > 0 && taken != bar; --free)
        taken = UIManager::I()->CreateHpSlider(Spirit());
    ASSERT_EQ(taken, bar);
    const float shown = taken->silder->Value();
    // No frame runs between the hits, so the slime itself has to notice that its old bar now
    // follows the spirit. Both hits together take 20 of its 50 hit points, which leaves it alive
    // for the removal below.
    slime->Hit(10);
    EXPECT_FALSE(slime->HpSlider) << "the slime no longer holds a bar that follows someone else";
    EXPECT_EQ(taken->silder->Value(), shown);
    slime->Hit(10);
    slime->Remove();
    EXPECT_TRUE(taken->target) << "removing the slime leaves the spirit's bar alone";
}

TEST_F(FieldTest, ADropInFlightPaysOnceEvenWhenTheRunEndsFirst) {
    DataManager::spirit.objectData.atk = 0;  // no slime falls: only the pickups below pay
    Enter();
    engine::Object* effects = Floor().EffectField.TryGet();
    // The three drops stand for the three ways to end: cut off in flight, landed, and never sent.
    auto* early = pooled::Take(Kind::Drop, effects)->GetComponent<DropObject>();
    auto* landed = pooled::Take(Kind::Drop, effects)->GetComponent<DropObject>();
    auto* lying = pooled::Take(Kind::Drop, effects)->GetComponent<DropObject>();
    for (DropObject* d : {early, landed, lying})
        d->Init(DropKind::GOLD);
    const engine::BigInt gold = Gold().Get();
    early->Fly();
    landed->Fly();
    Frames(1);
    early->Remove();  // the run ends while it flies
    Frames(300);
    // Two of the three drops have paid one coin each. The one cut short is paid in full, and the
    // long wait shows that its flight does not pay a second time.
    EXPECT_EQ(Gold().Get(), gold + engine::BigInt(2 * kGoldPerPickup));
    Floor().AllRemove();  // the one that landed and the one never sent go back without paying
    Frames(300);
    EXPECT_EQ(Gold().Get(), gold + engine::BigInt(2 * kGoldPerPickup));
    EXPECT_FALSE(lying->GetObject().ActiveSelf());
}

TEST_F(FieldTest, ABossSplitsOnlyWhileItsFloorIsPlayed) {
    Global::T_Dungeon_Slime_Boss_Split_Count = 2;
    // Floors are entered counting from 0, so 4 is the fifth floor, where the frequency of 5 puts
    // the boss group.
    Enter(4);
    ASSERT_TRUE(Stage::isBoss);
    std::vector<BaseCreature*> kings = Monsters();
    ASSERT_FALSE(kings.empty());
    // The boss health is the sum over all kings at 400 each, so three kings make 1200.
    EXPECT_EQ(Stage::bossRealHp, 400 * int64_t(kings.size()));
    kings.front()->Hit(1000);
    Frames(60);
    // One king leaves and two slimes arrive: three kings become four monsters.
    EXPECT_EQ(Monsters().size(), kings.size() - 1 + 2) << "the king that fell left two slimes";
    Floor().Init(4, false, false);  // set up again: what is left goes without splitting
    // The children of the object field are counted as well as the live monsters, so a split slime
    // or a leftover king would make the two numbers differ.
    EXPECT_EQ(Floor().ObjectField->ChildCount(), int(Monsters().size()));
}

TEST_F(FieldTest, AutomaticPlayGoesOnThroughTheDoorsOnlyWhenRepeatedAndPaidFor) {
    constexpr int64_t kFloorPrice = 5;
    for (StageData& row : DataManager::stage.dungeonStages) {
        row.auto_battle_cost_type = MoneyType::Gold;
        row.auto_battle_cost = kFloorPrice;
    }
    struct Case {
        const char* why;
        bool repeat;
        int64_t gold;
        bool goesOn;
    };
    // With a price of 5, 100 coins become 95 on the first floor and 90 on the next. The poor case
    // starts with 7 and has 2 left, too little for another floor.
    for (const Case& c : {Case{"not repeated", false, 100, false}, Case{"repeated", true, 100, true},
                          Case{"repeated but too poor for the next floor", true, kFloorPrice + 2, false}}) {
        SCOPED_TRACE(c.why);
        // Automatic play is switched off first, since the case before may have ended with it still
        // on.
        game->SetAutoGame(false, true);
        Enter();
        Dungeon::data->isAuto = c.repeat;
        // Set after entering and before play is switched on, so the first floor's price is taken
        // from exactly this amount.
        Gold().Set(engine::BigInt(c.gold));
        game->SetAutoGame(true, false);
        EXPECT_EQ(Gold().Get(), engine::BigInt(c.gold - kFloorPrice)) << "the first floor is paid as play starts";
        for (BaseCreature* m : Monsters())
            m->Remove();  // gone without a fight: the floor clears and pays nothing
        Frames(2);
        ASSERT_EQ(Floor().state, Stage::STATE::CLEAR);
        // The decision is made as the floor clears, before the spirit has gone through a door.
        EXPECT_EQ(game->autoEnable, c.goesOn);
        if (!c.goesOn) continue;
        game->ChangeScene();  // through the back door
        EXPECT_EQ(Floor().stageNum, 1);
        EXPECT_EQ(Gold().Get(), engine::BigInt(c.gold - 2 * kFloorPrice)) << "the next floor is paid as it loads";
        EXPECT_TRUE(game->autoEnable);
    }
}

TEST_F(FieldTest, ASpiritPressedAgainstADoorAsItOpensMustStepAwayToGoThrough) {
    Enter();
    int went = 0;
    Door& door = *game->backDoor;
    // This replaces the door's usual action with a counter, so going through does not change the
    // floor under the test.
    door.Init([&went] { ++went; });
    const glm::vec3 at = door.collider->GetObject().WorldPosition();
    engine::Object& spirit = Spirit().GetObject();
    spirit.SetWorldPosition(at);  // pushed there while the door was shut
    // These frames let the overlap settle while the door is still shut, so that opening it is not
    // mistaken for a new arrival.
    Frames(5);
    door.SetActive(true);
    Frames(5);
    EXPECT_EQ(went, 0);
    // Far enough to break the contact; coming back is then a fresh touch of an open door and
    // counts exactly once.
    spirit.SetWorldPosition(at + glm::vec3(0, 100, 0));
    Frames(5);
    spirit.SetWorldPosition(at);
    Frames(5);
    EXPECT_EQ(went, 1);
}

}  // namespace
