/*
 * Loads the artifact and blessing tables, works out and pays for the next step of a normal
 * artifact, and draws advanced artifacts at random for a price computed from the number of draws
 * so far. Upgrade asks ActionFor for the step and its price, takes the money and then changes the
 * inventory; a rank-up feeds AddDivineExp, which hands over to CheckDivine. BuyAdvanced picks from
 * advancedIdxList, which holds positions in listAdvanced. LoadData has to run first, because it
 * fills the lists the other methods look things up in.
 */
#include "economy/artifacts/artifact.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "economy/inventory/inven.h"
#include "economy/items/grade.h"
#include "economy/skills/skill.h"
#include "economy/tables/table_cells.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
#include "foundation/input/input_manager.h"
#include "platform/core/numbers.h"
#include "online/social/social_manager.h"

namespace {

// A missing key reads as 0 through the default text, and a stored text that does not parse reads
// as 0 too.
int32_t ReadStored(const char* key) {
    return DataXls::ParseInt(DataManager::LOADDATA(key, "0")).value_or(0);
}

/// Whether a draw of this advanced row would grant something: not owned yet, or owned below its top level.
bool Drawable(const ArtifactData& row) {
    ItemPtr owned = DataManager::inven.artifactList.Find(row.item_id);
    return !owned || owned->reinforce < owned->MaxLevel();
}

}  // namespace

void Artifact::LoadData() {
    using namespace table_cells;
    listNormal.clear();
    listAdvanced.clear();
    divine.clear();
    for (int y = 0; y < kRowCount; ++y) {
        const CsvRow& r = DataXls::Table_Data("Main_Aartifact", y);
        ArtifactData d{Int(r, 0), MainArtifactType(Int(r, 1)), Int(r, 2), MoneyType(Int(r, 3)), Int(r, 4)};
        // A row whose type is neither 1 nor 2 lands in no list, so GetData does not find it.
        if (d.type == MainArtifactType::Normal) listNormal.push_back(d);
        if (d.type == MainArtifactType::Advanced) listAdvanced.push_back(d);
    }
    for (int y = 0; y < kBlessRowCount; ++y) {
        const CsvRow& r = DataXls::Table_Data("Divine_Bless", y);
        divine.push_back({Int(r, 0), Int(r, 1), Int(r, 3), Int(r, 5), Int(r, 6), Text(r, 7), Int(r, 8)});
    }
    // The counters are read after the tables because CheckDivine below compares them with the
    // blessing rows; it can gain a level and store it while loading.
    divineExp = ReadStored("DivineExp");
    divineLevel = ReadStored("DivineLevel");
    advancedBuyCount = ReadStored("AdvancedBuy");
    UpdateAdvancedCost();
    advancedIdxList.clear();
    for (size_t i = 0; i < listAdvanced.size(); ++i)
        advancedIdxList.push_back(i);
    CheckDivine();
}

// The advanced price is not stored: it follows from advancedBuyCount, and LoadData computes it
// again.
void Artifact::SaveData() {
    DataManager::SAVEDATA("DivineExp", std::to_string(divineExp));
    DataManager::SAVEDATA("DivineLevel", std::to_string(divineLevel));
    DataManager::SAVEDATA("AdvancedBuy", std::to_string(advancedBuyCount));
}

// The pointer leads into listNormal or listAdvanced and holds only until LoadData refills them. An
// id present in both lists gives the normal row.
const ArtifactData* Artifact::GetData(int32_t itemId) const {
    for (const auto& d : listNormal)
        if (d.item_id == itemId) return &d;
    for (const auto& d : listAdvanced)
        if (d.item_id == itemId) return &d;
    return nullptr;
}

const DivineBlessData* Artifact::GetDivineData() const {
    if (divine.empty()) return nullptr;
    // A level outside the table falls back to the first row, so null comes back only for an empty
    // table.
    return divineLevel >= 0 && divineLevel < int(divine.size()) ? &divine[divineLevel] : &divine.front();
}

// Takes at most one level per call and keeps the surplus: with a need of 100, an experience of 250
// becomes 150 one level higher, and the next call compares that 150 with the next row. The bounds
// are tested before divine[divineLevel] is read.
void Artifact::CheckDivine() {
    if (divineLevel < 0 || divineLevel >= int(divine.size()) || divineExp < divine[divineLevel].needExp) return;
    divineExp -= divine[divineLevel].needExp;
    ++divineLevel;
    SocialManager::EventLog("divine_lvup", {{"level", std::to_string(divineLevel)}});
    SaveData();
}

void Artifact::AddDivineExp(int32_t exp) {
    // The sum is made in 64 bits because 2147483000 + 1000 would overflow int32_t; it is then cut
    // to 2147483647. A negative sum becomes 0.
    divineExp = int32_t(std::clamp<int64_t>(int64_t(divineExp) + exp, 0, std::numeric_limits<int32_t>::max()));
    CheckDivine();
}

// The price grows by a fixed step and does not compound: with a first price of 100 and a scale of
// 2, three draws give 100 + 3 * 200 = 700.
void Artifact::UpdateAdvancedCost() {
    const float first = float(Global::T_Rare_Artifact_Buy_Cost_First);
    float c = first;
    for (int i = 0; i < advancedBuyCount && std::isfinite(c); ++i)
        c = c + Global::T_Rare_Artifact_Buy_Cost_Increase_Scale * first;
    advancedBuyCost = engine::RoundToInt<int64_t>(c);
}

bool Artifact::BuyAdvanced(const ArtifactData*& row, ItemPtr& item) {
    row = nullptr;
    item = nullptr;
    // Drop what can no longer grant anything first, so that a draw is refused before it is paid for.
    std::erase_if(advancedIdxList, [&](size_t i) { return !Drawable(listAdvanced[i]); });
    if (advancedBuyCount >= Global::T_Rare_Artifact_Buy_Limit || advancedIdxList.empty()) {
        lastWarning = kTextNothingToDraw;
        return false;
    }
    if (!DataManager::inven.GetMoney(Global::T_Rare_Artifact_Buy_Cost_Type)
             .AddValue(-engine::BigInt(advancedBuyCost), true)) {
        lastWarning = kTextNoMoney;
        return false;
    }
    lastWarning = 0;
    // This relies on Range leaving out its upper bound, since the list has no entry at that
    // position. The value drawn is a position in listAdvanced, not an item id.
    const size_t pick = advancedIdxList[size_t(Global::Rand().Range(0, int(advancedIdxList.size())))];
    row = &listAdvanced[pick];
    if (ItemPtr owned = DataManager::inven.artifactList.Find(row->item_id)) {
        owned->Reinforce();
        item = owned;
    } else {
        item = DataManager::item.MakeFresh(row->item_id);
        if (item) DataManager::inven.GetItem(item);
        Inven::CheckInvenCommonData();
    }
    DataManager::skill.SaveData();
    ++advancedBuyCount;
    // The count goes up first because the price is computed from it; the draw just made was paid
    // at the old price.
    UpdateAdvancedCost();
    SaveData();
    return true;
}

// Ownership decides first, then level, then rank. An artifact not owned is priced from its table
// row, one below its top level from its own level-up cost, and one at the top from its grade. NONE
// comes with MoneyType::None and a cost of 0.
ArtifactAction Artifact::ActionFor(const ItemData& record, MoneyType& costType, int64_t& cost) const {
    costType = MoneyType::None;
    cost = 0;
    if (record.type != ItemKind::ARTIFACT) return ArtifactAction::NONE;
    if (!DataManager::inven.artifactList.Find(record.id)) {
        const ArtifactData* row = GetData(record.id);
        if (!row) return ArtifactAction::NONE;
        costType = row->costType;
        cost = row->cost;
        return ArtifactAction::BUY;
    }
    if (record.reinforce < record.MaxLevel()) {
        costType = record.LevelUpCostType;
        cost = record.GetLevelUpCost();
        return ArtifactAction::LEVEL;
    }
    if (!record.isRankupAble) return ArtifactAction::NONE;
    const GradeData* g = DataManager::grade.Find(record.grade);
    costType = record.RankupCostType;
    cost = g ? g->rankup_cost_divine : 0;
    return ArtifactAction::RANK;
}

ItemPtr Artifact::Upgrade(const ItemPtr& record) {
    MoneyType costType;
    int64_t cost;
    ArtifactAction action = ActionFor(*record, costType, cost);
    if (action == ArtifactAction::NONE) return nullptr;
    // The money is taken before the step, so a refused payment leaves the record as it was. A cost
    // type without an entry in the money map is not charged.
    if (DataManager::inven.money.contains(costType) &&
        !DataManager::inven.GetMoney(costType).AddValue(-engine::BigInt(cost), true)) {
        lastWarning = kTextNoMoney;
        return nullptr;
    }
    lastWarning = 0;
    ItemPtr shown = record;
    switch (action) {
        case ArtifactAction::BUY:
            DataManager::inven.GetItem(record);
            Inven::CheckInvenCommonData();
            break;
        case ArtifactAction::LEVEL:
            record->Reinforce();
            break;
        case ArtifactAction::RANK: {
            ItemPtr next = DataManager::item.MakeFresh(record->rankup_item_id);
            if (!next) break;
            DataManager::inven.RankUp(record, next);
            shown = next;
            if (const GradeData* g = DataManager::grade.Find(next->grade)) AddDivineExp(g->artifact_gain_divine_exp);
            if (auto* input = InputManager::I()) input->Refresh();
            break;
        }
        case ArtifactAction::NONE:
            break;
    }
    DataManager::inven.CheckArtifact();
    DataManager::skill.SaveData();
    return shown;
}
