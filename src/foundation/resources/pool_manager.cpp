/*
 * Creates the scene's object pools at start-up and looks them up by kind. `Awake` starts a routine
 * that first goes through the fixed table of kinds, then the effect rows, making one pool and
 * waiting for the end of the frame each time. Kinds end up in `pools` and effects in `skills`,
 * under the last part of their path. Until `isLoaded` is set, a lookup can miss a pool whose turn
 * hasn't come.
 */
#include "foundation/resources/pool_manager.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

// "Effects/Hit/Hit_Effect" gives "Hit_Effect"; a path without a slash is returned whole.
std::string BaseName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The pool gets an object of its own, such as "Enemy_POOL", under which its copies are parked. The
// copies are all made inside this call, so a large count makes for a longer frame.
Pool* MakePool(engine::Object* parent, const std::string& name, const std::string& templatePath, int count) {
    engine::Object* o = engine::Object::Create(name + "_POOL", parent);
    Pool* pool = o->AddComponent<Pool>();
    pool->Init(templatePath, count);
    return pool;
}

/// Fills the pools one a frame, so start-up never stalls on one long frame.
engine::Routine FillPools(engine::Ref<PoolManager> self, std::map<PoolManager::Kind, Pool*>* pools) {
    for (const auto& row : PoolManager::PoolListItems()) {
        // The manager may be gone after a wait, and `pools` points into it, so this test has to
        // come before the write.
        if (!self) co_return;
        (*pools)[row.kind] = MakePool(self->object(), PoolManager::KindName(row.kind), row.templatePath, row.count);
        co_await engine::EndOfFrame();
    }
    auto effects = self->effectLists;
    for (const auto& row : effects) {
        if (!self) co_return;
        // The key is the bare template name, so effect paths must differ in their last part or the
        // later pool replaces the earlier one.
        self->skills[BaseName(row.templatePath)] =
            MakePool(self->object(), BaseName(row.templatePath), row.templatePath, row.num);
        co_await engine::EndOfFrame();
    }
    // Set only once both lists are done, so it tells that every pool has been made.
    if (self) self->isLoaded = true;
}

}  // namespace

// The table is built once and lives until the program ends, so the filling routine can keep
// walking it across frames. Its order is the order of filling. The counts are starting sizes, 307
// copies in all, and a pool grows past its own when it runs out.
const std::vector<PoolManager::PoolList>& PoolManager::PoolListItems() {
    static const std::vector<PoolList> rows = {
        {Kind::Enemy, "Game/Enemy", 20},
        {Kind::Drop, "Game/DropObject", 100},
        {Kind::Potion, "Game/Potion", 5},
        {Kind::HP, "Game/Hp", 10},
        {Kind::Damage, "Game/Damage", 50},
        {Kind::Critical, "Game/Critical", 10},
        {Kind::ImageFont, "Game/ImageFont", 10},
        {Kind::HIT, "Effects/Hit/Hit_Effect", 10},
        {Kind::HIT_2, "Effects/Hit/fx_Hit_Explosion", 10},
        {Kind::Side_Enemy, "SideView/Enemy", 5},
        {Kind::Side_Gold, "SideView/Side_Gold", 20},
        {Kind::Side_Skill, "SideView/Side_Skill", 50},
        {Kind::Side_Chest, "SideView/Side_Chest", 1},
        {Kind::Side_EnemyEvolve, "SideView/EnemyEvolve", 1},
        {Kind::RandomObject, "Game/RandomObject", 5},
    };
    return rows;
}

const char* PoolManager::KindName(Kind kind) {
    switch (kind) {
        case Kind::NONE:
            return "NONE";
        case Kind::Enemy:
            return "Enemy";
        case Kind::Drop:
            return "Drop";
        case Kind::Potion:
            return "Potion";
        case Kind::HP:
            return "HP";
        case Kind::Damage:
            return "Damage";
        case Kind::Critical:
            return "Critical";
        case Kind::ImageFont:
            return "ImageFont";
        case Kind::HIT:
            return "HIT";
        case Kind::HIT_2:
            return "HIT_2";
        case Kind::Side_Enemy:
            return "Side_Enemy";
        case Kind::Side_Gold:
            return "Side_Gold";
        case Kind::Side_Skill:
            return "Side_Skill";
        case Kind::Side_Chest:
            return "Side_Chest";
        case Kind::Side_EnemyEvolve:
            return "Side_EnemyEvolve";
        case Kind::RandomObject:
            return "RandomObject";
    }
    // Reached only by a value outside the enum. With no default case, the compiler can warn when a
    // new kind has no name here.
    return "?";
}

Pool* PoolManager::operator[](Kind kind) {
    // Uses `find` because the map's own `[]` would insert a null pool for a missing kind. `NONE`
    // has no row in the table, so it always ends up in the error branch.
    auto it = pools.find(kind);
    if (it == pools.end()) {
        engine::Log::Error(std::string("Add Pool List : Can not fount ") + KindName(kind));
        return nullptr;
    }
    return it->second;
}

void PoolManager::Awake() {
    StartRoutine(FillPools(GetRef<PoolManager>(), &pools));
}
