#include "foundation/ui/ui_manager.h"

#include <algorithm>

#include "foundation/popups/base_popup.h"
#include "foundation/popups/popup_info.h"
#include "foundation/popups/popup_message.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/text/localization_manager.h"
#include "platform/core/templates.h"
#include "platform/ui/panel.h"

namespace {

constexpr const char* kWarningSound = "Effect_Event_Error_Currency_Not_Enough";

std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

template <class T>
T* PopupOn(engine::Object* o) {
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

UIManager::CurrencySlot* UIManager::Slot(MoneyType type) {
    switch (type) {
        case MoneyType::Gold:
            return &goldSlot;
        case MoneyType::Ruby:
            return &rubySlot;
        case MoneyType::Crystal:
            return &crystalSlot;
        case MoneyType::Jelly:
            return &jellySlot;
        case MoneyType::Medal:
            return &medalSlot;
        case MoneyType::Divine:
            return &divineSlot;
        default:
            return nullptr;
    }
}

engine::Object* UIManager::CreatePopup(std::string_view name) {
    if (isLoading) return nullptr;
    engine::Object* parent = PopupParent ? &PopupParent->GetObject() : object();
    return CreatePopup(name, parent);
}

engine::Object* UIManager::CreatePopup(std::string_view name, engine::Object* parent) {
    engine::Object* o = engine::Templates::Instantiate(std::string(popupPath) + "/" + std::string(name), parent);
    if (o) o->SetActive(true);
    return o;
}

int UIManager::NextPopupDepth() {
    std::erase_if(stacked_, [](const engine::Ref<BasePopup>& p) { return !p || p->state == BasePopup::STATE::CLOSE; });
    int base = PopupParent ? PopupParent->depth : 0;
    int depth = base + PopupDepth * kDepthBand + 1;
    for (auto& p : stacked_)
        if (auto* panel = p->panel.TryGet()) depth = std::max(depth, panel->depth + kDepthBand);
    return depth;
}

void UIManager::NoteStacked(BasePopup* popup) {
    stacked_.push_back(popup->GetRef<BasePopup>());
}

void UIManager::UnLoadPopup(BasePopup* popup) {
    if (!popup) return;
    if (popup->TookStackPlace()) PopupDepth = std::max(0, PopupDepth - 1);
    engine::Object::Destroy(popup->object());
}

PopupMessage* UIManager::ShowMessagePopup(std::string_view title, std::string_view text,
                                          std::function<void()> closeAction,
                                          std::function<void(PopupMessage&)> openAction, int depth) {
    auto* popup = PopupOn<PopupMessage>(CreatePopup("Panel_Message"));
    if (popup) popup->Init(title, text, std::move(closeAction), std::move(openAction), depth);
    return popup;
}

PopupMessage* UIManager::ShowYesNoPopup(std::string_view title, std::string_view text, std::function<void()> okCallback,
                                        std::function<void()> noAction, int depth) {
    auto* popup = PopupOn<PopupMessage>(CreatePopup("Panel_Message"));
    if (popup) popup->InitYesNo(title, text, std::move(okCallback), std::move(noAction), depth);
    return popup;
}

PopupMessage* UIManager::ShowMessagePopup(std::string_view title, std::string_view text, std::string_view okText,
                                          std::function<void()> okCallback, std::function<void()> noAction) {
    auto* popup = PopupOn<PopupMessage>(CreatePopup("Panel_Message"));
    if (popup) popup->InitYesNo(title, text, okText, std::move(okCallback), std::move(noAction));
    return popup;
}

PopupInfo* UIManager::ShowInfoPopup(std::string_view text) {
    auto* popup = PopupOn<PopupInfo>(CreatePopup("Panel_Info"));
    if (popup) popup->Init(text);
    return popup;
}

PopupInfo* UIManager::ShowInfoPopup(int textId) {
    return ShowInfoPopup(TextOf(textId));
}

PopupInfo* UIManager::ShowWarningPopup(std::string_view text) {
    PopupInfo* popup = ShowInfoPopup(text);
    if (auto* sound = G_SoundManager::I()) sound->Play(kWarningSound);
    return popup;
}

PopupInfo* UIManager::ShowWarningPopup(int textId) {
    return ShowWarningPopup(TextOf(textId));
}
