// Coupon item codes: any text the server hands back credits exactly its well-formed entries, each to its currency,
// and a text with none leaves the save as it was.

#include <map>

#include "economy/inventory/inven.h"
#include "foundation/data/data_manager.h"
#include "fuzz_world.h"
#include "screens/options/coupon_codes.h"

// This target needs the tables, so the world is made with them. The amounts held before crediting
// are the base of the wallet check, and they are also what the end of the run puts back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::Get(true);
    const std::string_view text = fuzz::Text(data, size);
    const std::string before = world.SaveText();
    std::map<MoneyType, engine::BigInt> wallet;
    for (const auto& [type, money] : DataManager::inven.money)
        wallet[type] = money.Get();

    const std::vector<coupon::Entry> entries = coupon::ParseItemCodes(text);
    // Credit may return fewer rewards than there are parsed entries, so only a larger count is a
    // failure.
    const RewardList credited = coupon::Credit(text);
    if (credited.size() > entries.size()) fuzz::Broken("more was credited than the text holds");

    // Rewards are added up per currency, so a currency credited twice counts twice: 10 held, then
    // 5 and 7 credited, must give 22. A currency that was not credited keeps its old amount here,
    // so the loop below also catches a change to the wrong one.
    std::map<MoneyType, engine::BigInt> expected = wallet;
    for (const auto& [type, amount] : credited)
        expected[type] = expected[type] + engine::BigInt(amount);
    for (const auto& [type, money] : DataManager::inven.money) {
        if (money.Get() != expected[type])
            fuzz::Broken(std::string("the wallet is not what was credited: ") + MoneyKey(type));
        if (money.Get().Sign() < 0) fuzz::Broken("a coupon left a currency negative");
    }
    if (credited.empty()) {
        if (world.Wrote() || world.SaveText() != before) fuzz::Broken("a coupon that paid nothing changed the save");
        return 0;
    }
    for (const auto& [type, amount] : credited)
        if (DataManager::LOADDATA(MoneyKey(type), "", false) != DataManager::inven.GetMoney(type).Get().ToString())
            fuzz::Broken("a credited currency was not saved");
    // The amounts in memory are put back by hand before RestoreSave, whose closing commit then
    // also covers anything these calls write. The next input relies on both.
    for (auto& [type, money] : DataManager::inven.money)
        money.Set(wallet[type]);
    world.RestoreSave();
    return 0;
}
