/*
 * Carries a popup from Start through CREATE and OPENED to CLOSE, with SetState running the step
 * that belongs to each state. Registration comes before Open, so an Open that closes the popup at
 * once already has its entries to take back.
 */
#include "foundation/popups/base_popup.h"

#include "foundation/input/input_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/ui/panel.h"

void BasePopup::Start() {
    SetState(STATE::CREATE);
}

void BasePopup::SetState(STATE s) {
    state = s;
    if (s == STATE::CREATE) Create();
    if (s == STATE::OPENED) Open();
}

void BasePopup::Create() {
    if (auto* p = panel.TryGet()) {
        UIManager* ui = UIManager::I();
        if (ui) {
            p->depth = ui->NextPopupDepth();
            if (isAddDepth) {
                ui->PopupDepth++;
                tookStackPlace_ = true;
                ui->NoteStacked(this);
            }
        }
        // The extra panels go directly above the main one: with the main panel at depth 100,
        // entries 0 and 1 get 101 and 102.
        for (size_t i = 0; i < panelList.size(); ++i)
            if (auto* extra = panelList[i].TryGet()) extra->depth = p->depth + int(i) + 1;
    }
    Register();
    SetState(STATE::OPENED);
}

void BasePopup::Register() {
    if (registered_) return;
    auto* input = InputManager::I();
    if (!input) return;
    registered_ = true;
    // Holds a Ref, not a bare pointer, because CloseAllPopup runs a copy of the stack and may
    // reach this action after the popup is gone.
    input->ReserveEscape(this, [self = GetRef<BasePopup>()] {
        if (self) self->Close();
    });
    refreshHandler_ = input->onRefresh.Add(*this, [this] { Refresh(); });
}

void BasePopup::Close() {
    BaseClose();
}

void BasePopup::BaseClose() {
    if (state == STATE::CLOSE && GetObject().Destroyed()) return;
    // Set before the broadcast below, so refresh handlers already see the popup as closed.
    SetState(STATE::CLOSE);
    if (auto* input = InputManager::I(); input && registered_) {
        input->RemoveEscape(this);  // runs the refresh broadcast, this popup's Refresh included
        input->onRefresh.Remove(refreshHandler_);
        registered_ = false;
    }
    if (auto* ui = UIManager::I())
        ui->UnLoadPopup(this);
    else
        engine::Object::Destroy(object());
}
