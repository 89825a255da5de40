#pragma once
// Every pool of the game scene: one per kind and one per effect template, filled one pool a frame at start-up.

#include <map>
#include <string>
#include <vector>

#include "foundation/resources/pool.h"
#include "foundation/startup/singleton.h"

class PoolManager : public Singleton<PoolManager> {
public:
    enum class Kind : int32_t {
        NONE = 0,
        Enemy = 1,
        Drop = 2,
        Potion = 3,
        HP = 4,
        Damage = 5,
        Critical = 6,
        ImageFont = 7,
        HIT = 8,
        HIT_2 = 9,
        Side_Enemy = 10,
        Side_Gold = 11,
        Side_Skill = 12,
        Side_Chest = 13,
        Side_EnemyEvolve = 14,
        RandomObject = 15,
    };
    struct PoolList {
        Kind kind;
        std::string templatePath;  ///< below "Prefabs/"
        int count;
    };
    /// One effect pool: an effect template and how many copies are made at start.
    struct EffectList {
        std::string templatePath;
        int num;
    };

    static constexpr const char* path = "Prefabs/";
    static const std::vector<PoolList>& PoolListItems();
    static const char* KindName(Kind kind);

    /// The pool of a kind; null (logged) when there is none.
    Pool* operator[](Kind kind);
    /// Effect pools by the effect template's name.
    std::map<std::string, Pool*> skills;
    bool isLoaded = false;
    /// The effect rows, given by the game scene before the manager wakes.
    std::vector<EffectList> effectLists;

protected:
    void Awake() override;

private:
    std::map<Kind, Pool*> pools;
};
