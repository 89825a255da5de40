/*
 * Moves a clamped page index through the carousel and centres the scroll view on the chosen page.
 * Open attaches the centring component, then starts a routine that waits until the background has
 * been drawn. After that the routine layers the shopkeeper and calls Scroll for the first
 * placement.
 */
#include "screens/shop/popup_shop.h"

#include <algorithm>

#include "platform/animation/skeleton_animation.h"
#include "platform/core/object.h"
#include "platform/ui/center_on_child.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget.h"

void PopupShop::Open() {
    if (auto* view = scrollView.TryGet()) view->GetObject().GetOrAddComponent<engine::CenterOnChild>();
    StartRoutine(WaitBackground(GetRef<PopupShop>()));
}

engine::Routine PopupShop::WaitBackground(engine::Ref<PopupShop> self) {
    // The popup can be destroyed between frames, so `self` is tested again on each pass and once
    // more after the loop.
    while (self && self->background && !self->background->WasDrawn())
        co_await engine::NextFrame();
    if (!self) co_return;
    // The background's render order is read after it has been drawn, and the keeper goes one step
    // above it.
    if (auto* keeper = self->shopWife.TryGet(); keeper && self->background)
        keeper->renderQueue = self->background->RenderOrder() + 1;
    // A delta of zero keeps the index but still sets the arrows and centres the page.
    self->Scroll(0);
}

void PopupShop::Scroll(int delta) {
    const int count = int(scrollItemList.size());
    if (count == 0) return;
    // With four pages, a step on from index 3 stays at 3 and the next arrow is hidden.
    SelectItemNum = std::clamp(SelectItemNum + delta, 0, count - 1);
    if (auto* next = btnItemNext.TryGet()) next->SetActive(SelectItemNum < count - 1);
    if (auto* prev = btnItemPrev.TryGet()) prev->SetActive(SelectItemNum > 0);
    auto* view = scrollView.TryGet();
    engine::Object* page = scrollItemList[size_t(SelectItemNum)].TryGet();
    if (!view || !page) return;
    if (auto* centre = view->GetObject().GetComponent<engine::CenterOnChild>())
        centre->CenterOn(page);
    else
        view->ScrollToChild(*page);
}
