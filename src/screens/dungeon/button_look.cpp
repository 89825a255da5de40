/*
 * Shows whether a button can be used, through its price if it has one and by greying it otherwise.
 */
#include "screens/dungeon/button_look.h"

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"

void ShowAble(engine::Button* button, bool able) {
    if (!button) return;
    engine::Object& o = button->GetObject();
    if (o.FindChild("Price")) {
        engine::kit::SetAffordable(&o, able);
        return;
    }
    button->SetGreyed(!able);
}
