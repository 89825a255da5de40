#include "foundation/ui/game_interface.h"

#include "foundation/popups/popup_layout.h"
#include "foundation/text/localized_text.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/error_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_root.h"

namespace {

namespace kit = engine::kit;

constexpr int kPopupParentDepth = 100;
constexpr int kErrorDepth = 5000;
constexpr glm::vec2 kErrorSize{560, 520};
constexpr glm::vec2 kErrorText{500, 220};
constexpr glm::vec2 kCopyButton{220, 72};

/// The exception panel, above everything, hidden until an exception.
void BuildErrorScreen(engine::Object* root) {
    engine::Object* host = engine::Object::Create("ErrorManager", root);
    engine::Object* panel = kit::MakePopupFrame(host, "Exception", "", kErrorSize);
    panel->GetComponent<engine::Panel>()->depth = kErrorDepth;
    panel->FindChild("Close")->SetActive(false);  // nothing closes it
    panel->Find("Ribbon/Title")->AddComponent<LocalizedText>()->textKey = Text_UI_ErrorOccurred;
    engine::Object* body = panel->FindChild("Body");
    engine::Object* desc = kit::MakeLabel(body, "Desc", "", engine::theme::Body(), engine::theme::kText, {500, 80});
    desc->localPosition.y = 150;
    desc->AddComponent<LocalizedText>()->textKey = Text_UI_ErrorMessage;
    engine::Object* error = kit::MakeLabel(body, "Error", "", engine::theme::Note(), engine::theme::kText, kErrorText);
    error->GetComponent<engine::Label>()->overflow = engine::Overflow::ShrinkContent;
    error->localPosition.y = 10;
    engine::Object* copy = kit::MakeButton(body, "Copy", kit::ButtonKind::Primary, "", kCopyButton);
    copy->localPosition.y = -170;
    copy->Find("Label")->AddComponent<LocalizedText>()->textKey = Text_UI_Copy;

    auto* manager = host->AddComponent<ErrorManager>();
    manager->message = panel->GetRef();
    manager->labelError = error->GetComponent<engine::Label>()->GetRef<engine::Label>();
    copy->GetComponent<engine::Button>()->onClick.Add(*manager, [manager] { manager->CopyMessage(); });
}

}  // namespace

engine::Object* BuildGameInterface() {
    engine::UIRoot* root = engine::UIRoot::Create("UIRoot");
    engine::Object* rootObject = &root->GetObject();
    auto* ui = rootObject->AddComponent<UIManager>();
    engine::Object* popups = engine::Object::Create("PopupParent", rootObject);
    auto* popupPanel = popups->AddComponent<engine::Panel>();
    popupPanel->depth = kPopupParentDepth;
    ui->PopupParent = popupPanel->GetRef<engine::Panel>();
    BuildErrorScreen(rootObject);
    return rootObject;
}
