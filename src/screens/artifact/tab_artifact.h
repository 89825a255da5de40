#pragma once
// The artifact tab. The normal page lists the normal artifacts to buy, level and rank up, under the divine blessing
// that rank-ups feed; the advanced page lists the advanced artifacts, which only come from draws at a rising price.
// Only the rows in view have widgets. A mark points at the artifact the current mission asks for.

#include <string>
#include <string_view>
#include <vector>

#include "economy/artifacts/artifact.h"
#include "economy/items/item.h"
#include "foundation/ui/tab.h"

namespace engine {
class Label;
class Object;
class ProgressBar;
class RecycledList;
class ScrollView;
class Toggle;
class UISprite;
}  // namespace engine

class TabArtifact : public Tab {
public:
    enum class TabType { Normal = 0, Advanced = 1 };
    /// The page buttons' object names.
    static constexpr std::string_view kTabNormal = "Tab_일반";
    static constexpr std::string_view kTabAdvanced = "Tab_고급";

    engine::Ref<engine::Toggle> tabNormal, tabAdvanced;
    engine::Ref<engine::Object> groupNormal, groupAdvanced;
    engine::Ref<engine::ScrollView> scrollNormal, scrollAdvanced;
    engine::Ref<engine::RecycledList> gridNormal, gridAdvanced;
    /// The row templates of the two pages.
    std::string normalItem, advancedItem;
    engine::Ref<engine::Label> divineName, divineDesc, divineExp;
    engine::Ref<engine::UISprite> divineIcon;
    engine::Ref<engine::ProgressBar> divineExpSlider;
    engine::Ref<engine::Label> labelAdvancedProgress, labelAdvancedCost;
    engine::Ref<engine::UISprite> spriteAdvancedCost;
    /// The draw button (a price button of the kit).
    engine::Ref<engine::Object> buttonAdvanced;
    engine::Ref<engine::Object> missionEffect;
    /// The records the rows of the page shown stand for, one per artifact row.
    std::vector<ItemPtr> list;
    TabType tabType = TabType::Normal;

    void Open() override;
    void Refresh() override;
    void OnClickTab(engine::Toggle* tab);
    void SetTab(TabType type);
    void CreateItemList(const std::vector<ArtifactData>& rows);
    void UpdateDivine();
    void UpdateAdvanced();
    void UpdateMission();
    void OnClickBuyAdvancedArtifact();
    void OnClickDivineStat();
    /// Binds one row widget of the page shown to the record at `index`.
    void BindRow(engine::Object& row, int index);
    /// The record a row stands for: the owned one, or its furthest owned successor once it is ranked up, or a
    /// fresh one not yet owned.
    static ItemPtr ShownRecord(const ArtifactData& row);

protected:
    void OnEnable() override;

private:
    engine::RecycledList* Grid() const;
    int32_t MissionArtifact() const;
    void ParkMissionEffect();
    bool stale_ = false;
    bool built_ = false;
};

/// Builds the artifact tab under the town's tab area, switched off.
TabArtifact* BuildTabArtifact(engine::Object* area);
/// Registers the templates of the artifact screens: the row and the blessing popup.
void RegisterArtifactTemplates();
