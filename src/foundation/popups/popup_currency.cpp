#include "foundation/popups/popup_currency.h"

#include "forge_battle/town/town_manager.h"
#include "foundation/popups/reward_rows.h"
#include "foundation/ui/currency_item.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/ui/grid.h"
#include "platform/ui/scroll_view.h"

void PopupCurrency::Open() {
    auto* g = grid.TryGet();
    if (!g) return;
    for (int row = 0; row < kRows; ++row) {
        engine::Object* o = engine::Templates::Instantiate(itemPrefab, &g->GetObject());
        auto* item = o ? o->GetComponent<CurrencyItem>() : nullptr;
        if (!item) continue;
        item->Init(row);
        // The overview gives way to wherever the row takes the player.
        item->OnShortcut = [this](CurrencyItem&) {
            if (state != STATE::CLOSE) Close();
        };
    }
    g->Reposition();
    if (auto* s = scrollView.TryGet()) s->ResetPosition();
}

void PopupCurrency::OnClickShop() {
    // Changing the tab closes every popup, this one included.
    if (auto* town = TownManager::I()) town->OnClickTabShop();
    if (state != STATE::CLOSE) Close();
}
