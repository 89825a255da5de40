#pragma once
// The damage dungeon's panel: the run's damage and the best of all time, each as a number and its unit letter, the
// icon of the rank reached, and the ladder of ranks with their rubies, scrolled to the rank the run has reached.
// The dungeon tab shows it during a damage run; the ladder and result popups reuse it.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
class CenterOnChild;
class Label;
class Object;
class Panel;
class ScrollView;
class UISprite;
}  // namespace engine
class DungeonData;
class RewardData;
class RewardItem;

class TabDungeon_Damage : public engine::Component {
public:
    engine::Ref<engine::Label> labelCurrentDamage, labelCurrentDamageUnit;
    engine::Ref<engine::Label> labelBestDamage, labelBestDamageUnit;
    engine::Ref<engine::UISprite> iconRank;
    engine::Ref<engine::Object> iconNoRank;
    /// The row template (hidden) and the builder of further rows.
    engine::Ref<RewardItem> itemReward;
    std::function<RewardItem*(engine::Object*)> makeRewardItem;
    engine::Ref<engine::Object> itemGrid;
    engine::Ref<engine::ScrollView> itemScroll;
    engine::Ref<engine::CenterOnChild> itemCenter;
    /// Height of a ladder row.
    float cellHeight = 64;

    const DungeonData* dungeonData = nullptr;
    std::vector<engine::Ref<RewardItem>> rewardItems;
    std::vector<const RewardData*> rewardList;
    const RewardData* lastReward = nullptr;

    /// Shows a dungeon's ladder against a damage.
    void Init(const DungeonData& dungeon, int64_t cursor);
    /// Redraws against the run under way.
    void Refresh();
    void UpdateDamage(int64_t cursor);
    void UpdateScroll(int index);
    /// "12.3K" is drawn as the number "12.3" and the unit "K".
    static void DrawDamage(engine::Label* number, engine::Label* unit, int64_t value);
    /// The rank a damage has reached: the first of the largest ranks not above it; -1 for none.
    static int ReachedRank(const std::vector<const RewardData*>& ladder, int64_t cursor);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Rebuild(int64_t cursor);
    /// The badge of a rank, or the no-rank mark for none.
    void ShowRank(const RewardData* rank);
    void StartPending();
    void StopPending();
    void SetDragArea(bool on);
    static engine::Routine IScroll(engine::Ref<TabDungeon_Damage> self, int index);
    static engine::Routine IScrollTop(engine::Ref<TabDungeon_Damage> self);

    /// The scroll waiting to run: a routine that starts once the panel is shown.
    enum class Pending { None, Top, Row };
    Pending pending_ = Pending::None;
    int pendingIndex_ = 0;
    engine::RoutineId running_;
};
