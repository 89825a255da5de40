/*
 * Moves a compensation code from owed to paid and writes only the paid list to the save.
 */
#include "foundation/data/compensation_errors.h"

#include <algorithm>

#include "foundation/data/data_manager_json.h"

KELVAND_JSON_RECORD(ErrorList, list)

bool ErrorList::Contains(ErrorCode code) const {
    return std::find(list.begin(), list.end(), code) != list.end();
}

void ErrorReward::LoadData() {
    saved_state::LoadData(DataManager::ERROR_REWARD_KEY, solvedError);
}

void ErrorReward::SaveData() const {
    saved_state::SaveData(DataManager::ERROR_REWARD_KEY, solvedError);
}

void ErrorReward::ErrorOccurred(ErrorCode code) {
    // A code found in either list is not added, so repeated calls owe it once.
    if (solvedError.Contains(code) || occurredError.Contains(code)) return;
    occurredError.list.push_back(code);
}

void ErrorReward::ErrorSolved(ErrorCode code) {
    // Needs no earlier ErrorOccurred; the code is recorded as paid all the same.
    if (!solvedError.Contains(code)) solvedError.list.push_back(code);
    std::erase(occurredError.list, code);
    SaveData();
}
