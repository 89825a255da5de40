#pragma once
// The shopkeeper's showcase: a carousel of featured pages turned with the arrow buttons, the shopkeeper standing
// beside it. Nothing in the game opens it yet.

#include <vector>

#include "foundation/popups/base_popup.h"
#include "platform/core/routine.h"

namespace engine {
class Label;
class Object;
class ScrollView;
class SkeletonAnimation;
class Widget;
}  // namespace engine

class PopupShop : public BasePopup {
public:
    static constexpr const char* kName = "Panel_Shop";

    engine::Ref<engine::ScrollView> scrollView;
    std::vector<engine::Ref<engine::Object>> scrollItemList;
    engine::Ref<engine::Label> labelName, labelInfo;
    engine::Ref<engine::Object> btnItemNext, btnItemPrev;
    engine::Ref<engine::Widget> background;
    engine::Ref<engine::SkeletonAnimation> shopWife;
    int32_t SelectItemNum = 0;

    void Open() override;
    void OnClickNextItem() { Scroll(1); }
    void OnClickPrevItem() { Scroll(-1); }
    /// Turns by `delta` pages, kept inside the pages; without pages nothing happens.
    void Scroll(int delta);

private:
    static engine::Routine WaitBackground(engine::Ref<PopupShop> self);
};
