#include "app/templates.h"

#include "foundation/popups/shared_popup_templates.h"

namespace app {

void RegisterTemplates() {
    RegisterSharedPopupTemplates();
}

}  // namespace app
