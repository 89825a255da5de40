#pragma once
// The stage picker: sends the side-view battle back to any stage reached so far, chosen by its area's button or by
// the slider between stage 1 and the best stage.

#include <functional>
#include <vector>

#include "foundation/popups/base_popup.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class Object;
class ScrollView;
class Slider;
}  // namespace engine
class MoveStageItem;

class PopupMoveStage : public BasePopup {
public:
    static constexpr const char* kName = "Panel_MoveStage";
    /// Where the area buttons sit in the list: four columns 128 apart, rows 130 apart.
    static constexpr float kColumnStep = 128, kFirstColumnX = -192, kRowStep = 130, kFirstRowY = 204;
    static constexpr int kColumns = 4;

    engine::Ref<engine::Label> labelBestStage, labelSelectStage;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::ScrollView> scrollView;
    /// The first area button, where the template placed it; the others are made under the list.
    engine::Ref<MoveStageItem> stageItem;
    /// Makes one more area button under the list (the template's builder).
    std::function<MoveStageItem*(engine::Object*)> makeStageItem;
    int bestStage = 0;
    int selectStage = 0;
    std::vector<engine::Ref<MoveStageItem>> stageItems;

    void Open() override;
    void SetStage(int stage);
    void OnClickStageButton(MoveStageItem& item);
    void OnChangeSlider();
    void OnClickMoveStage();

private:
    bool settingSlider_ = false;
};
