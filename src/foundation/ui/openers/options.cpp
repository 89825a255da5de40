// The openers of the options, the coupon entry, the developer panel, the credits, the cloud-save preview and the
// screen saver, and the loading cover.

#include <vector>

#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"
#include "screens/options/burn_in.h"
#include "screens/options/options_layout.h"
#include "screens/options/options_texts.h"
#include "screens/options/options_templates.h"
#include "screens/options/popup_cheat.h"
#include "screens/options/popup_coupon.h"
#include "screens/options/popup_credit.h"
#include "screens/options/popup_load_data.h"
#include "screens/options/popup_option.h"

namespace {

// Opens the options family of popups and runs two full-screen covers, the screen saver and the
// loading cover. The popup openers create by name and fetch the component through PopupOn, which
// gives null when either is missing. StartBurnin and StopBurnin work as a pair through the list in
// HiddenCameras: the first records the cameras it switches off, the second switches those on again
// and empties the list.
template <class T>
T* PopupOn(engine::Object* o) {
    return o ? o->GetComponent<T>() : nullptr;
}

/// The cameras the screen saver switched off, to be switched on again.
std::vector<engine::Ref<engine::Camera>>& HiddenCameras() {
    // The Refs let a camera be destroyed while the saver is up; its entry then simply yields null
    // when the list is walked.
    static std::vector<engine::Ref<engine::Camera>> cameras;
    return cameras;
}

}  // namespace

PopupOption* UIManager::ShowOptionPopup() {
    return PopupOn<PopupOption>(CreatePopup(PopupOption::kName));
}

PopupCoupon* UIManager::ShowCouponPopup() {
    return PopupOn<PopupCoupon>(CreatePopup(PopupCoupon::kName));
}

PopupCheat* UIManager::ShowCheatPopup() {
    return PopupOn<PopupCheat>(CreatePopup(PopupCheat::kName));
}

BasePopup* UIManager::ShowCreditPopup() {
    return PopupOn<PopupCredit>(CreatePopup(PopupCredit::kName));
}

PopupLoadData* UIManager::ShowLoadDataPopup(const std::string& loadedData, const std::string& cancelText,
                                            std::function<void()> submit, std::function<void()> cancel) {
    // With nothing to preview no popup opens: cancel runs at once, before this returns null, so a
    // caller must be ready for it during the call.
    if (loadedData.empty()) {
        if (cancel) cancel();
        return nullptr;
    }
    auto* popup = PopupOn<PopupLoadData>(CreatePopup(PopupLoadData::kName));
    if (popup) popup->Init(loadedData, cancelText, std::move(submit), std::move(cancel));
    return popup;
}

void UIManager::StartBurnin() {
    engine::Object& root = GetObject();
    engine::Object* view = root.FindChild(BurnInView::kName);
    // The view is built on first use and found again by name under the manager after that.
    if (!view) view = engine::Templates::Instantiate(kBurnInTemplate, &root);
    auto* burnIn = PopupOn<BurnInView>(view);
    // A second start while the saver is on stops here, so the list is not added to twice.
    if (!burnIn || burnIn->isOn) return;
    // Only the interface's own camera draws while the saver is up: the forge and the battle stop drawing.
    auto* ui = root.GetComponent<engine::UIRoot>();
    engine::Camera* own = ui ? ui->camera.TryGet() : nullptr;
    for (engine::Camera* camera : engine::World::Current().FindObjectsOfType<engine::Camera>()) {
        // Cameras that are already off are left out of the list; otherwise StopBurnin would switch
        // on cameras that were off before the saver.
        if (camera == own || !camera->Enabled()) continue;
        camera->SetEnabled(false);
        HiddenCameras().push_back(camera->GetRef<engine::Camera>());
    }
    burnIn->Show(true);
}

void UIManager::StopBurnin() {
    // Stopping without a start is harmless: a missing view is skipped and the camera list is
    // empty.
    if (auto* burnIn = PopupOn<BurnInView>(GetObject().FindChild(BurnInView::kName))) burnIn->Show(false);
    for (engine::Ref<engine::Camera>& camera : HiddenCameras())
        if (auto* c = camera.TryGet()) c->SetEnabled(true);
    // The list is emptied so that the next stop does not switch on cameras from this round.
    HiddenCameras().clear();
}

void UIManager::ShowAdvertisementLoading(bool state) {
    engine::Object* cover = panelLoading.TryGet();
    // Hiding a cover that was never built needs no work, so none is built for it.
    if (!cover && !state) return;
    if (!cover) {
        cover = options_layout::BuildLoadingCover(&GetObject());
        panelLoading = cover->GetRef();
    }
    // The words follow the language, which may have changed since the cover was made.
    if (engine::Object* text = state ? cover->FindChild("Text") : nullptr)
        if (auto* label = text->GetComponent<engine::Label>())
            label->SetText(options_layout::Text(Text_Options_Loading));
    // The fade starts only when the cover goes from hidden to shown; asking again while it is up
    // does not restart it.
    if (state && !cover->ActiveSelf())
        if (auto* fade = cover->GetComponent<engine::TweenAlpha>()) {
            // The fade is set to its start before the cover is switched on below, so the cover
            // does not flash at its old alpha.
            fade->Sample(0);
            fade->PlayForward();
        }
    cover->SetActive(state);
}
