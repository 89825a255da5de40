/*
 * Builds the game's interface under one UI root: the popup parent, the currency bar with its
 * options button, and the error screen. BuildGameInterface adds the UIManager first, because the
 * bar then stores each chip's icon, label and pulse in that manager's currency slots. Taps on the
 * chips and the gear look the manager up when they happen and do nothing if there is none. The
 * error screen has its own ErrorManager and does not depend on the UIManager.
 */
#include "foundation/ui/game_interface.h"

#include "foundation/popups/popup_layout.h"
#include "foundation/text/localized_text.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/error_manager.h"
#include "foundation/ui/scaler.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"

namespace {

namespace kit = engine::kit;

constexpr int kPopupParentDepth = 100;
/// Behind everything the town and the field draw: the forge's dark wood.
constexpr engine::Color kSceneBackground = engine::Color::Rgba8(0x2A, 0x1B, 0x18);
// Far above the popup parent's 100, so an error covers whatever popup is open.
constexpr int kErrorDepth = 5000;
constexpr glm::vec2 kErrorSize{560, 520};
constexpr glm::vec2 kErrorText{500, 220};
constexpr glm::vec2 kCopyButton{220, 72};
constexpr int kErrorLines = 8;

/// The exception panel, above everything, hidden until an exception.
void BuildErrorScreen(engine::Object* root) {
    engine::Object* host = engine::Object::Create("ErrorManager", root);
    Scaler::Attach(host, Scaler::Pin::Centre);
    engine::Object* panel = kit::MakePopupFrame(host, "Exception", "", kErrorSize);
    panel->GetComponent<engine::Panel>()->depth = kErrorDepth;
    panel->FindChild("Close")->SetActive(false);  // nothing closes it
    panel->Find("Ribbon/Title")->AddComponent<LocalizedText>()->textKey = Text_UI_ErrorOccurred;
    engine::Object* body = panel->FindChild("Body");
    engine::Object* desc = kit::MakeLabel(body, "Desc", "", engine::theme::Body(), engine::theme::kText, {500, 80});
    desc->localPosition.y = 150;
    desc->GetComponent<engine::Label>()->maxLines = 3;
    desc->AddComponent<LocalizedText>()->textKey = Text_UI_ErrorMessage;
    engine::Object* error = kit::MakeLabel(body, "Error", "", engine::theme::Note(), engine::theme::kText, kErrorText);
    // The encoded error is one long word; it wraps over several lines inside the box.
    auto* errorLabel = error->GetComponent<engine::Label>();
    // A text that would need more than the eight lines is made smaller rather than cut, since a
    // shortened code could not be decoded in full.
    errorLabel->overflow = engine::Overflow::ShrinkContent;
    errorLabel->maxLines = kErrorLines;
    error->localPosition.y = 10;
    engine::Object* copy = kit::MakeButton(body, "Copy", kit::ButtonKind::Primary, "", kCopyButton);
    copy->localPosition.y = -170;
    copy->Find("Label")->AddComponent<LocalizedText>()->textKey = Text_UI_Copy;

    // Sits on the host, not on the panel, so that hiding the panel leaves the manager's own object
    // active.
    auto* manager = host->AddComponent<ErrorManager>();
    manager->message = panel->GetRef();
    manager->labelError = error->GetComponent<engine::Label>()->GetRef<engine::Label>();
    copy->GetComponent<engine::Button>()->onClick.Add(*manager, [manager] { manager->CopyMessage(); });
}

constexpr float kBarInset = 32;  // below the top edge
constexpr float kChipWidth = 90;
constexpr float kChipStep = 93;
// Six chips 93 apart have their centres from -264.5 to 200.5, so with a width of 90 they cover
// -309.5 to 245.5.
constexpr float kChipsCentreX = -32;  // the chips leave the right end to the options button
constexpr float kOptionsButton = 56;
// Half the bar's 640 width, less a margin of 6 and half the button: 286. The button covers 258 to
// 314, which leaves 12.5 units to the last chip.
constexpr float kOptionsX = 320 - 6 - kOptionsButton * 0.5f;
constexpr float kPulseScale = 1.18f;
constexpr float kPulseSeconds = 0.25f;

/// The gear at the right end of the currency bar that opens the options.
void BuildOptionsButton(engine::Object* bar) {
    engine::Object* options =
        kit::MakeSprite(bar, "Options", engine::kit_sprites::kButtonRound, glm::vec2(kOptionsButton));
    options->localPosition.x = kOptionsX;
    // A plain sprite does not take taps by default here, so it is made touchable for the Button
    // added below.
    options->GetComponent<engine::UISprite>()->touchable = true;
    kit::MakeSprite(options, "Icon", "icon_options", glm::vec2(kOptionsButton - 10));
    options->AddComponent<engine::Button>()->onClick.Add(*options, [] {
        if (auto* ui = UIManager::I()) ui->ShowOptionPopup();
    });
}

/// The six currencies along the top of the screen, in the order players read them.
void BuildCurrencyBar(engine::Object* root, UIManager& ui) {
    // The two arrays are read with the same index, so they must keep the same order and length,
    // and the loop's count of six must follow them.
    constexpr MoneyType kOrder[] = {MoneyType::Gold,  MoneyType::Ruby,  MoneyType::Crystal,
                                    MoneyType::Jelly, MoneyType::Medal, MoneyType::Divine};
    constexpr const char* kIcons[] = {"icon_gold",  "icon_ruby",  "icon_crystal",
                                      "icon_jelly", "icon_medal", "icon_divine"};
    engine::Object* bar = engine::Object::Create("CurrencyBar", root);
    auto* anchor = bar->AddComponent<engine::Widget>();
    anchor->size = {640, 60};
    anchor->top.enabled = true;
    anchor->top.relative = 1;
    // The edges lie 2 and 62 units below the top of the screen, which keeps the height of 60 and
    // puts the bar's centre at kBarInset.
    anchor->top.absolute = -kBarInset + 30;
    anchor->bottom.enabled = true;
    anchor->bottom.relative = 1;
    anchor->bottom.absolute = -kBarInset - 30;
    Scaler::Attach(bar, Scaler::Pin::Centre);  // the anchors keep it on the top edge
    for (int i = 0; i < 6; ++i) {
        // Adding 5 skips the "icon_" prefix, so the chip made from "icon_gold" is named "gold";
        // each icon name must start with that prefix.
        engine::Object* chip = kit::MakeCurrencyChip(bar, kIcons[i] + 5, kIcons[i], "", kChipWidth);
        // 2.5 steps is half the distance between the first and the last of six centres, so the row
        // is centred on kChipsCentreX.
        chip->localPosition = {kChipsCentreX - kChipStep * 2.5f + kChipStep * float(i), 0, 0};
        // Used without a null check, so the UIManager must have a slot for each currency in
        // kOrder.
        UIManager::CurrencySlot* slot = ui.Slot(kOrder[i]);
        slot->sprite = chip->FindChild("Icon")->GetComponent<engine::UISprite>()->GetRef<engine::UISprite>();
        engine::Object* amount = chip->FindChild("Amount");
        slot->label = amount->GetComponent<engine::Label>()->GetRef<engine::Label>();
        auto* pulse = amount->AddComponent<engine::TweenScale>();
        // Starts enlarged and settles to normal size, so the amount jumps at once and then eases
        // back.
        pulse->from = glm::vec3(kPulseScale, kPulseScale, 1);
        pulse->to = glm::vec3(1);
        pulse->duration = kPulseSeconds;
        pulse->ease = engine::Ease::EaseOutCubic;
        // Added switched off, so that the amounts do not pulse when the bar is built; the slot's
        // effect reference is there to start it later.
        pulse->SetEnabled(false);
        slot->effect = pulse->GetRef<engine::Tween>();
        // A tap on a currency tells what it is for and where it is earned.
        chip->GetComponent<engine::UISprite>()->touchable = true;
        chip->AddComponent<engine::Button>()->onClick.Add(*chip, [] {
            if (auto* manager = UIManager::I()) manager->ShowCurrencyPopup();
        });
    }
    BuildOptionsButton(bar);
}

}  // namespace

engine::Object* BuildGameInterface() {
    engine::UIRoot* root = engine::UIRoot::Create("UIRoot");
    engine::Object* rootObject = &root->GetObject();
    if (auto* camera = root->camera.TryGet()) {
        camera->clear = true;
        camera->background = kSceneBackground;
    }
    auto* ui = rootObject->AddComponent<UIManager>();
    engine::Object* popups = engine::Object::Create("PopupParent", rootObject);
    auto* popupPanel = popups->AddComponent<engine::Panel>();
    popupPanel->depth = kPopupParentDepth;
    // Popups get a panel of their own, whose depth of 100 lifts them over the currency bar.
    ui->PopupParent = popupPanel->GetRef<engine::Panel>();
    Scaler::Attach(popups, Scaler::Pin::Centre);
    BuildCurrencyBar(rootObject, *ui);
    BuildErrorScreen(rootObject);
    return rootObject;
}
