/*
 * Clears a grid, makes one row per reward from the given template and fills it through the row's
 * `CurrencyItem`.
 */
#include "foundation/popups/reward_rows.h"

#include "foundation/data/global.h"
#include "platform/core/big_int.h"
#include "foundation/ui/currency_item.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/ui/grid.h"

void ShowRewardRows(engine::Grid& grid, const RewardList& rewards, const std::string& rowTemplate) {
    engine::Object& list = grid.GetObject();
    // The child list is copied first, because destroying rows can change the list being walked.
    for (engine::Object* row : std::vector<engine::Object*>(list.Children()))
        engine::Object::Destroy(row);
    for (const auto& [type, amount] : rewards) {
        engine::Object* row = engine::Templates::Instantiate(rowTemplate, &list);
        // A template without a `CurrencyItem` still leaves its row in the grid, unfilled.
        if (auto* item = row ? row->GetComponent<CurrencyItem>() : nullptr)
            item->SetReward(type, Global::ConvertSIPrefixes(engine::BigInt(amount)));
    }
    grid.Reposition();
}
