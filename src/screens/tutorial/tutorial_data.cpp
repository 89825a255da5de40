/*
 * Holds the tutorial steps read from a table and the finished groups kept in the saved state.
 * LoadData restores the progress, then rebuilds the steps and flags the achievements that gate
 * them. The lookups only read these lists, and SaveData stores the progress before telling its
 * listeners.
 */
#include "screens/tutorial/tutorial_data.h"

#include <algorithm>

#include "economy/achieve/achieve.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_manager_json.h"
#include "foundation/data/data_xls.h"

KELVAND_JSON_RECORD(TutorialGroupList, list)
KELVAND_JSON_RECORD(Tutorial, complete_tutorial_group)

namespace {

// Column positions in the table; 4, 6 and 8 are not read.
enum Column {
    kId = 0,
    kGroup = 1,
    kMultiStep = 2,
    kOrder = 3,
    kTitle = 5,
    kGuide = 7,
    kComplete = 9,
    kClearAchieve = 10,
    kBeforeTutorial = 11,
    kBeforeAchieve = 12,
};

TutorialData ReadRow(int y) {
    auto cell = [y](int x) { return DataXls::Table_Int(Tutorial::kTableName, x, y); };
    TutorialData row;
    row.id = cell(kId);
    row.groupid = cell(kGroup);
    // Only 1 switches this on; 0 or 2 gives false.
    row.multi_step_able = cell(kMultiStep) == 1;
    row.order_type = TutorialOrderType(cell(kOrder));
    row.titleid = cell(kTitle);
    row.guide_message_id = cell(kGuide);
    row.complete_message_id = cell(kComplete);
    row.clear_achieve_id = cell(kClearAchieve);
    row.before_tutorial_id = cell(kBeforeTutorial);
    row.before_achieve_id = cell(kBeforeAchieve);
    return row;
}

}  // namespace

void Tutorial::LoadData() {
    saved_state::LoadData(DataManager::TUTORIAL_DATA_KEY, *this);
    // Keeps a second load from doubling the rows, but ends the validity of pointers handed out
    // earlier by GetGroupData and GetData.
    datas.clear();
    for (int y = 0; y < kRowCount; ++y) {
        datas.push_back(ReadRow(y));
        if (datas.back().before_achieve_id == 0) continue;
        // Achievements have to be loaded before this runs: a gate that is not found stays
        // unflagged.
        if (AchieveData* gate = DataManager::achieve.Find(datas.back().before_achieve_id))
            gate->isTutorialAchieve = true;
    }
}

void Tutorial::SaveData() {
    saved_state::SaveData(DataManager::TUTORIAL_DATA_KEY, *this);
    onRefresh.Invoke();
}

// Rows come in table order, and an unknown group gives an empty list. The pointers lead into
// datas.
std::vector<const TutorialData*> Tutorial::GetGroupData(int32_t groupid) const {
    std::vector<const TutorialData*> rows;
    for (const TutorialData& row : datas)
        if (row.groupid == groupid) rows.push_back(&row);
    return rows;
}

const TutorialData* Tutorial::GetData(int32_t id) const {
    auto it = std::find_if(datas.begin(), datas.end(), [id](const TutorialData& row) { return row.id == id; });
    return it == datas.end() ? nullptr : &*it;
}

bool Tutorial::IsCompleted(int32_t groupid) const {
    const auto& list = complete_tutorial_group.list;
    return std::find(list.begin(), list.end(), groupid) != list.end();
}
