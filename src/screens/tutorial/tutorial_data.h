#pragma once
// The guided tutorial's steps, read from the table "Tutorial", and the groups the player has finished (stored under
// "TutorialData"). Steps run in groups; a group starts by itself once its earlier group or its achievement is done.

#include <cstdint>
#include <vector>

#include "economy/data_container.h"

/// What a step points at: the kind of interface object that answers it.
enum class TutorialOrderType : int32_t {
    None = 0,
    TabReinforce_Hammering = 1,
    TabReinforce_Reinforce = 2,
    TabReinforce_AutoHammering = 3,
    TabAchieve = 4,
    TabAchieve_Shortcut = 5,
    TabCharacter = 6,
    TabCharacter_Weapon = 7,
    Inven_SlotSecond = 8,
    Inven_Equip = 9,
    TabCharacter_Spirit = 10,
    TabReinforce_AutoHammering_Buy = 11,
    TabDungeon = 12,
    TabDungeon_ItemSlime = 13,
    TabDungeon_EnterSlime = 14,
    WaitForSeconds = 15,
    WaitForTouch = 16,
    SideView_Skill_1 = 17,
    SideView_MoveStage = 18,
    MoveStage_Area_1 = 19,
    MoveStage_Move = 20,
};

/// How a target answers its step.
enum class TutorialTrigger : int32_t {
    OnClick = 0,  ///< the step waits for a click on the target
    Instant = 1,  ///< the step passes as soon as the target is found
    Block = 2,    ///< the step waits with every touch blocked
};

/// One step: a row of the table.
struct TutorialData {
    int32_t id = 0;
    int32_t groupid = 0;
    bool multi_step_able = false;
    TutorialOrderType order_type = TutorialOrderType::None;
    int32_t titleid = 0;
    int32_t guide_message_id = 0;
    int32_t complete_message_id = 0;  ///< shown when the group completes; 0 = none
    int32_t clear_achieve_id = 0;     ///< shown as progress; the last step requires it done; 0 = none
    int32_t before_tutorial_id = 0;   ///< a step whose group must be finished first; 0 = none
    int32_t before_achieve_id = 0;    ///< an achievement that must be done first; 0 = none
};

struct TutorialGroupList {
    std::vector<int32_t> list;  ///< in the order the groups were started
};

class Tutorial : public DataContainer {
public:
    static constexpr const char* kTableName = "Tutorial";
    static constexpr int kRowCount = 24;

    TutorialGroupList complete_tutorial_group;
    std::vector<TutorialData> datas;  ///< the table rows; not stored

    /// Reads the stored groups, then the table; marks the achievements that gate a group.
    void LoadData() override;
    /// Stores the finished groups.
    void SaveData() override;
    /// The steps of a group, in table order.
    std::vector<const TutorialData*> GetGroupData(int32_t groupid) const;
    /// A step by id; null when none.
    const TutorialData* GetData(int32_t id) const;
    bool IsCompleted(int32_t groupid) const;
};
