#pragma once
// Artifacts: normal ones bought, levelled and ranked up one by one; advanced ones only drawn at a rising price.
// Ranking up feeds the divine blessing, whose levels add skills to both characters.

#include <cstdint>
#include <string>
#include <vector>

#include "economy/data_container.h"
#include "economy/items/item.h"

enum class MainArtifactType : int32_t { Normal = 1, Advanced = 2 };

struct ArtifactData {
    int32_t id = 0;
    MainArtifactType type = MainArtifactType::Normal;
    int32_t item_id = 0;
    MoneyType costType = MoneyType::None;
    int32_t cost = 0;
};

struct DivineBlessData {
    int32_t id = 0;
    int32_t level = 0;
    int32_t nameid = 0;
    int32_t descid = 0;
    int32_t skill_id = 0;
    std::string iconImage;
    int32_t needExp = 0;
};

/// What the button of an artifact row does next.
enum class ArtifactAction { BUY, LEVEL, RANK, NONE };

class Artifact : public DataContainer {
public:
    static constexpr int kRowCount = 46;
    static constexpr int kBlessRowCount = 6;
    /// Warnings the artifact screens show.
    static constexpr int32_t kTextNothingToDraw = 100167;
    static constexpr int32_t kTextNoMoney = 100168;

    std::vector<ArtifactData> listNormal, listAdvanced;
    std::vector<DivineBlessData> divine;
    int32_t divineExp = 0, divineLevel = 0;
    int32_t advancedBuyCount = 0;
    int64_t advancedBuyCost = 0;
    std::vector<size_t> advancedIdxList;
    /// The warning of the last refused purchase (0 when it went through).
    int32_t lastWarning = 0;

    void LoadData() override;
    void SaveData() override;
    const ArtifactData* GetData(int32_t itemId) const;
    const DivineBlessData* GetDivineData() const;
    /// One blessing level when its experience covers the need; stores.
    void CheckDivine();
    void AddDivineExp(int32_t exp);
    void UpdateAdvancedCost();
    /// Draws an advanced artifact: a new one, or a level on an owned one below its top. Refused before anything
    /// is paid at the draw limit or when every advanced artifact left is at its top level.
    bool BuyAdvanced(const ArtifactData*& row, ItemPtr& item);

    /// The next step of a normal artifact's row, with its price.
    ArtifactAction ActionFor(const ItemData& record, MoneyType& costType, int64_t& cost) const;
    /// Pays and takes the row's next step. Returns the record the row shows afterwards (the successor after a
    /// rank-up); null when refused.
    ItemPtr Upgrade(const ItemPtr& record);
};
