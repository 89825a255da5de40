/*
 * Draws one order row from two sources: the item handed to Init and the delivery record, which is
 * looked up by id on each use. Init stores both and draws; a press goes to the record and then
 * redraws, so the row keeps no count or level of its own that could go stale. The drawing picks
 * one of three states: used up for today, at the top level and ready, or still levelling.
 */
#include "screens/delivery/delivery_item.h"

#include "economy/deliveries/delivery.h"
#include "economy/items/grade.h"
#include "economy/items/item_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/composite_format.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"
#include "screens/achieve/row_look.h"
#include "screens/delivery/item_text.h"

namespace {

// The slots are grade name, item name, deliveries made and daily limit: 2 made of 5 ends in
// "(2/5)".
constexpr const char* kNameFormat = "{0} [FFD37E]{1} ({2}/{3})";
constexpr const char* kExpFormat = "{0}/{1}";
constexpr const char* kNoticeFormat = "{0} ({1})";
constexpr const char* kExpMax = "EXP MAX!";

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

// Accepts null, and touches the object only when its state differs, so a redraw that changes
// nothing makes no SetActive call.
void Show(engine::Component* part, bool shown) {
    if (part && part->GetObject().ActiveSelf() != shown) part->GetObject().SetActive(shown);
}

}  // namespace

void DeliveryItem::Init(ItemPtr item, const DeliveryData& delivery) {
    itemData = std::move(item);
    deliveryId = delivery.id;
    UpdateInfo();
}

// The result points into the list itself, so fetch it afresh for each use, and expect null when no
// record has the id.
DeliveryData* DeliveryItem::deliveryData() const {
    for (DeliveryData& d : DataManager::delivery.items.list)
        if (d.id == deliveryId) return &d;
    return nullptr;
}

void DeliveryItem::UpdateInfo() {
    DeliveryData* delivery = deliveryData();
    if (!itemData || !delivery) return;
    const ItemData& item = *itemData;
    const int32_t top = item.MaxLevel();
    // From here on the top level overrides experience: the bar is full and the text fixed,
    // whatever exp and needExp hold.
    const bool atTop = item.reinforce >= top;

    if (auto* s = spriteIcon.TryGet()) s->SetSprite(item.iconName.empty() ? item.imageName : item.iconName);
    if (auto* s = iconLine.TryGet()) {
        const GradeData* grade = DataManager::grade.Find(item.grade);
        s->SetSprite(grade ? grade->icon_file_name : std::string());
    }
    SetText(labelname, engine::FormatText(kNameFormat, ResourceManager::GetColoredGradeName(item.grade),
                                          item_text::Name(item), delivery->deliveryNum, delivery->daily_limit_value));
    SetText(labelLevel, item_text::Level(item));
    if (auto* bar = sliderExp.TryGet()) bar->SetValue(atTop ? 1.0f : item_text::ExpBar(item), false);
    SetText(labelExp, atTop ? std::string(kExpMax) : engine::FormatText(kExpFormat, item.exp, item.needExp));
    if (auto* s = spriteRewardType.TryGet()) s->SetSprite(ResourceManager::GetMoneySpriteName(delivery->reward_type));
    SetText(labelReward, Global::ConvertSIPrefixes(engine::BigInt(delivery->reward_value)));

    // Exactly one of the two buttons shows. With a limit of 3, the third delivery gives 3 >= 3 and
    // swaps them; the return below then skips styling the hidden one.
    const bool exhausted = delivery->deliveryNum >= delivery->daily_limit_value;
    Show(buttonDelivery.TryGet(), !exhausted);
    Show(buttonDeliveryComplete.TryGet(), exhausted);
    if (exhausted) return;

    if (auto* b = buttonDelivery.TryGet()) b->SetEnabled(atTop);
    row_look::LightButton(buttonDelivery.TryGet(), atTop);
    row_look::Dim(spriteRewardType.TryGet(), labelReward.TryGet(), !atTop);
    if (auto* notice = labelNotice.TryGet()) notice->color = atTop ? engine::theme::kText : engine::theme::kUnavailable;
    const std::string& deliver = item_text::Text(Text_UI_Delivery);
    if (!atTop) {
        SetText(labelNotice, deliver);
        return;
    }
    // How many deliveries the goods can make now: this one and those its banked experience covers.
    const int32_t left = delivery->daily_limit_value - delivery->deliveryNum - 1;
    // The leading 1 is the delivery at hand, which left excludes: with a limit of 5 and 2 made,
    // left is 5 - 2 - 1 = 2. It cannot be negative, as exhausted orders have returned above.
    SetText(labelNotice, engine::FormatText(kNoticeFormat, deliver, 1 + item.GetRemainDeliveryItem(left)));
}

void DeliveryItem::OnClickDelivery() {
    DeliveryData* delivery = deliveryData();
    if (!delivery) return;
    delivery->DeliverItem();
    UpdateInfo();
}

void DeliveryItem::OnClickDeliveryComplete() {
    if (auto* ui = UIManager::I()) ui->ShowWarningPopup(Text_UI_DeliveryExhausted);
}
