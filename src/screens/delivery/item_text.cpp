#include "screens/delivery/item_text.h"

#include <algorithm>
#include <cmath>

#include "economy/items/item_data.h"
#include "foundation/text/localization_manager.h"
#include "platform/core/composite_format.h"

namespace item_text {

namespace {
constexpr int64_t kThousandths = 1000;
constexpr const char* kLevelFormat = "[FFE478]Lv.{0} [C1C1C1][Max Lv.{1}]";
}  // namespace

const std::string& Text(int id) {
    static const std::string none;
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : none;
}

std::string Name(const ItemData& item) {
    return Text(item.nameid);
}

std::string Level(const ItemData& item) {
    return engine::FormatText(kLevelFormat, item.reinforce, item.MaxLevel());
}

float ExpBar(const ItemData& item) {
    if (item.needExp <= 0) return 0;
    // The exact thousandths of the experience; a full bar needs the whole amount.
    if (item.exp >= item.needExp) return 1;
    // Whole thousandths, so that the bar is full only once the whole amount is there.
    const double thousandths = std::floor(double(item.exp) * double(kThousandths) / double(item.needExp));
    return float(std::min(thousandths, double(kThousandths - 1))) * 0.001f;
}

}  // namespace item_text
