#pragma once
// The chance forge, an older way to improve gear beside the anvil: instead of strokes it sells a level-up attempt
// that may fail, and an attempt at the item's skills, each for gold. A row of item pictures (one per kind the
// template gives), the item panel for the one in the middle, the price and chance of both attempts, and the smith
// who strikes once per attempt.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/popups/base_popup.h"
#include "platform/core/big_int.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class Label;
class Object;
class ParticleSystem;
class ScrollView;
class SkeletonAnimation;
class UISprite;
class Widget;
}  // namespace engine
class InfoItem;
class ItemData;
class PopupReinforceCheck;
class ScrollItem;

class PopupReinforce : public BasePopup {
public:
    static constexpr const char* kName = "Panel_Reinforce";
    /// The stored id of the item last in the middle, as decimal text.
    static constexpr const char* LAST_SELECT_ID = "ReinforceLastId";
    static inline std::optional<int> lastSelectId;

    // The level-up chance falls from the first to the last level of the item's grade.
    static constexpr float kFirstLevelRate = 90;
    static constexpr float kLastLevelRate = 10;

    engine::Ref<engine::ScrollView> scrollView;
    /// The rows, each with its item kind set by the template.
    std::vector<engine::Ref<ScrollItem>> scrollItemList;
    /// Drawn first: the smith and the effects take their order from it.
    engine::Ref<engine::Widget> background;
    /// The item on the anvil.
    engine::Ref<engine::UISprite> anvilPicture;
    engine::Ref<engine::SkeletonAnimation> BlackSmith_Mid, BlackSmith_Top;
    engine::Ref<InfoItem> infoItem;
    engine::Ref<engine::Label> InfoMainCost, InfoMainRate, InfoSkillCost, InfoSkillRate;
    engine::Ref<engine::Button> btnReinforceMain, btnReinforceSkill;
    engine::Ref<engine::Object> btnItemNext, btnItemPrev;
    std::vector<engine::Ref<engine::ParticleSystem>> Sparks;
    /// The blow's flashes; element 2 takes the shape of the item in the middle.
    std::vector<engine::Ref<engine::Object>> Effect_Attack;
    std::vector<engine::Ref<engine::Object>> Effect_Succese;
    engine::Ref<engine::Object> Effect_Pillar;
    /// The confirmation and result panel's template; empty when the attempts run without asking.
    std::string checkTemplate;
    /// The confirmation or result panel while it is open.
    engine::Ref<PopupReinforceCheck> popupReinforceCheck;
    int SelectItemNum = 0;

    void Open() override;
    void Refresh() override;

    /// The level-up attempt's price in gold: the item's level-up price.
    int64_t GetMainCost() const;
    /// The level-up attempt's chance in percent.
    float GetMainRate() const;
    engine::BigInt GetSkillCost() const;
    /// The chance in percent that the skill attempt raises one of the item's skills.
    float GetSkillRate() const;
    /// The item in the middle; null when there is none.
    ItemData* GetItemData() const;
    /// Whether each attempt can be made on the item in the middle, whatever the wallet holds.
    bool CanTryMain() const;
    bool CanTrySkill() const;

    /// Asks first when the template has a confirmation panel, else attempts at once.
    void OnClickReinforce();
    void StartReinforce();
    void OnClickSkillReinforce();
    void StartSkillReinforce();
    void OnClickNextItem() { Scroll(SelectItemNum + 1); }
    void OnClickPrevItem() { Scroll(SelectItemNum - 1); }
    void MoveScroll(int delta) { Scroll(SelectItemNum + delta); }
    /// The scroll view settled on `row`: it becomes the selected one.
    void CheckCenterItem(engine::Object* row);
    /// Selects row `select`, kept inside the rows; with no rows nothing happens.
    void Scroll(int select);
    void InfoUpdate();

private:
    static engine::Routine Wait(engine::Ref<PopupReinforce> self);
    void FollowBackground();
    static engine::Routine IReinforce(engine::Ref<PopupReinforce> self, bool isSuccess, bool showResult);
    void ShowAttemptButtons(bool show);
    void PlayImpact(bool isSuccess);
    /// The item of each row, in row order.
    std::vector<std::shared_ptr<ItemData>> rows_;
    bool attempting_ = false;
};
