/*
 * Fires pooled skills at foes that merely count blows and checks who is struck, how far a missile
 * travels, when a skill ends and how a spirit's casts block one another. A test first writes a
 * skill row into the shared DataManager tables, then places foes, then launches the skill or tells
 * the spirit to cast, and Frames moves the world on. Foes, skills and the spirit hang under one
 * field object, so their local positions share an origin. The expectations count on 60 frames to
 * the second.
 */
#include <gtest/gtest.h>

#include "economy/skills/skill.h"
#include "forge_battle/effects/battle_fixture.h"
#include "forge_battle/side_view/side_creature.h"
#include "forge_battle/side_view/side_skill.h"
#include "forge_battle/side_view/spirit.h"
#include "foundation/data/global.h"
#include "foundation/startup/game_layers.h"
#include "platform/physics/collider.h"

namespace {

/// A fighter that only counts the blows it takes.
struct Target : SideCreature {
    int hits = 0;
    int64_t taken = 0;
    void Hit(int64_t damage) override {
        ++hits;
        taken += damage;
    }
    // Dying does nothing here, so a foe stays in place to be struck again however much damage it
    // has taken.
    void Death() override {}
};

struct SkillTest : battle_test::BattleTest {
    engine::Object* field = nullptr;

    void SetUp() override {
        BattleTest::SetUp();
        DefineGameLayers();
        field = engine::Object::Create("Field");
    }
    // The row and its effect share one id, and a second call with the same id rewrites the same
    // row. It is returned by reference, so a test can change it between launches.
    SkillData& AddSkill(int id, const char* effect, CollisionType collision, float range, float speed,
                        float durationMs = 0) {
        SkillData& s = DataManager::skill.skills[id];
        s.id = id;
        s.effect_1_id = id;
        s.unlocked = true;
        s.cool_time = 5000;
        s.effect_prefab = effect;
        s.target_type = SkillTarget::Enemy;
        s.collision_type = collision;
        s.luncher_range = range;
        s.luncher_speed = speed;
        s.duration_time = durationMs;
        DataManager::skill.skillEffects[id].value = 100;
        return s;
    }
    // A foe needs the enemy layer and a collider to be struck. With a radius of 0.05, one placed
    // at x 0.3 covers 0.25 to 0.35.
    Target* Enemy(float x, float y = 0.5f) {
        engine::Object* o = engine::Object::Create("Enemy", field);
        o->layer = kLayerEnemy;
        o->localPosition = {x, y, 0};
        o->AddComponent<engine::CircleCollider>()->radius = 0.05f;
        auto* t = o->AddComponent<Target>();
        t->SetEnabled(false);  // it stands still and only takes blows
        return t;
    }
    // The instance comes from the pool named by the row's effect, and it is put in place before
    // Init starts it towards +x.
    SideSkill* Launch(SkillData& skill, glm::vec3 from, int64_t damage = 10) {
        engine::Object* o = pools->skills.at(skill.effect_prefab)->Get(field);
        o->SetWorldPosition(from);
        auto* s = o->GetComponent<SideSkill>();
        s->Init(skill, damage, false, {1, 0, 0}, false);
        return s;
    }
};

TEST_F(SkillTest, AMissileThatRemovesStopsAtItsFirstFoeAndOneThatContinuesStrikesEachOnce) {
    for (CollisionType collision : {CollisionType::Remove, CollisionType::Continue}) {
        SkillData& skill = AddSkill(301001, "skill_magic_missile", collision, 0, 2);
        Target* near = Enemy(0.3f);
        Target* far = Enemy(0.6f);
        Launch(skill, {0, 0.5f, 0});
        // That is 1.5 s, or 3 units at speed 2, so the missile has had time to pass the far foe at
        // 0.6. The range of 0 in this row does not stop it short.
        Frames(90);
        EXPECT_EQ(near->hits, 1);
        EXPECT_EQ(far->hits, collision == CollisionType::Remove ? 0 : 1);
        EXPECT_EQ(near->taken, 10);
        // Without this the foes of the first round would stand in the way of the second missile.
        engine::Object::Destroy(&near->GetObject());
        engine::Object::Destroy(&far->GetObject());
    }
}

TEST_F(SkillTest, AMissileIsRemovedOnceTheSquareOfItsTravelReachesItsRange) {
    struct Case {
        float range, distance;
    };
    // A range of 1 gives the same distance squared or not; the range of 4 tells them apart, since
    // the missile must end after 2 units, not 4.
    for (Case c : {Case{1, 1}, Case{4, 2}}) {
        SkillData& skill = AddSkill(301001, "skill_magic_missile", CollisionType::Remove, c.range, 1);
        SideSkill* missile = Launch(skill, {0, 0.5f, 0});
        const float start = missile->originPos.x;
        float lastX = start;
        for (int i = 0; i < 400 && !missile->isEnd; ++i) {
            // The position is read before the frame that may end the missile, so it can lie one
            // step, 1/60 at speed 1, short of the limit. The tolerance below allows for that step.
            lastX = missile->GetObject().WorldPosition().x;
            Frames(1);
        }
        EXPECT_TRUE(missile->isEnd);
        EXPECT_NEAR(lastX - start, c.distance, 1.0f / 60 + 1e-3f) << c.range;
        Frames(60);
    }
}

TEST_F(SkillTest, ASkillWithoutDurationIsBoundedByTheGroundAndHalfAMinute) {
    SkillData& skill = AddSkill(301003, "skill_meteor_rain", CollisionType::Remove, 0, 0);
    SideSkill* still = Launch(skill, {0, 0.5f, 0});
    // Still alive after 29 s and ended by 31 s, so the limit lies between the two.
    Frames(29 * 60);
    EXPECT_FALSE(still->isEnd);
    Frames(2 * 60);
    EXPECT_TRUE(still->isEnd);

    skill.luncher_speed = 1;
    SideSkill* falling = Launch(skill, {0, 0.5f, 0});
    // Init was given a sideways direction, so the fall has to be set after the launch.
    falling->direction = {0, -1, 0};
    Frames(40);  // 0.67 s down from 0.5: below the ground's edge
    EXPECT_TRUE(falling->isEnd);
}

TEST(MeteorRain, DropsOneAtOnceAndOnePerIntervalWhileItLasts) {
    // The count is the product of both arguments, 2.0 × 4 = 8 and 2.5 × 4 = 10. With no duration
    // not even the first one drops.
    EXPECT_EQ(SideSpirit::MeteorCount(2.0f, 4), 8);
    EXPECT_EQ(SideSpirit::MeteorCount(2.5f, 4), 10);
    EXPECT_EQ(SideSpirit::MeteorCount(0, 4), 0);
}

struct SpiritTest : SkillTest {
    SideSpirit* spirit = nullptr;
    void SetUp() override {
        SkillTest::SetUp();
        // The slots and their rows are filled before the spirit is added, so they are there
        // whenever it looks them up.
        Global::T_Active_Skill_1_ID = 301001;
        Global::T_Active_Skill_2_ID = 301002;
        AddSkill(301001, "skill_magic_missile", CollisionType::Remove, 4, 3);
        AddSkill(301002, "skill_atomic_ray", CollisionType::Continue, 0, 0, 1500);
        engine::Object* o = engine::Object::Create("Spirit", field);
        o->localPosition = {-0.5f, 0.5f, 0};
        spirit = o->AddComponent<SideSpirit>();
    }
};

TEST_F(SpiritTest, ACastWhileCastingDoesNothingAndLeavesTheOtherCoolDownAlone) {
    SkillData& laser = DataManager::skill.Get(301002);
    const auto before = laser.limit_time;
    spirit->UseActiveSkill_1();
    EXPECT_EQ(spirit->state, SideSpirit::STATE::ATTACK);
    spirit->UseActiveSkill_2();
    // A refused cast must not start the cool-down, or the player would lose the laser without
    // having fired it.
    EXPECT_EQ(laser.limit_time, before);
    EXPECT_TRUE(laser.IsUseAble());
    Frames(60);
    EXPECT_EQ(spirit->state, SideSpirit::STATE::IDLE);
}

TEST_F(SpiritTest, ALaserStrikesEachFoeInReachOncePerCast) {
    Target* foe = Enemy(0.2f);
    spirit->UseActiveSkill_2();
    Frames(3 * 60);  // the whole sweep, with the foe standing in it
    EXPECT_EQ(foe->hits, 1);
    // Clearing the limit time lifts the cool-down, so the second cast tests the laser's memory of
    // struck foes and not the waiting time. That memory has to start afresh with the new cast.
    DataManager::skill.Get(301002).limit_time = {};
    spirit->UseActiveSkill_2();
    Frames(3 * 60);
    EXPECT_EQ(foe->hits, 2);
}

}  // namespace
