/*
 * Colours a tab button by its selection; OnActivate also tells the shared highlight, which in turn
 * calls OnRelease on the button selected before.
 */
#include "foundation/ui/ui_tab_group.h"

#include "foundation/ui/ui_tab.h"
#include "platform/ui/label.h"

void UITabGroup::OnActivate() {
    startTab = true;
    if (auto* l = label.TryGet()) l->color = activeColor;
    if (auto* t = tab.TryGet()) t->OnSelectTab(this);
}

void UITabGroup::OnRelease() {
    startTab = false;
    if (auto* l = label.TryGet()) l->color = disableColor;
}

void UITabGroup::Start() {
    if (startTab)
        OnActivate();
    else
        OnRelease();
}
