/*
 * Fills the two pages with rows and keeps them current. Open brings the delivery counts up to
 * date, builds both row lists through the template functions and shows the orders page. Later
 * redraws go through RedrawRows, run at once by a refresh while the tab is visible and otherwise
 * when it is next enabled. The row lists hold references, which are tested before each use, and
 * the order of craftList is the order on screen, so removing a row is followed by placing the rest
 * again.
 */
#include "screens/delivery/tab_delivery.h"

#include "economy/crafting/craft.h"
#include "economy/deliveries/delivery.h"
#include "economy/inventory/inven.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/data/data_manager.h"
#include "platform/core/object.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "screens/delivery/craft_item.h"
#include "screens/delivery/delivery_item.h"

namespace {

/// Scripts and logs tell the rows apart by the item or recipe they show.
void Name(engine::Object& row, int32_t id) {
    // Appends to the template's own name, so an "Order" row for item 12 becomes "Order_12".
    row.SetName(row.Name() + "_" + std::to_string(id));
}

// Rows run downwards from the parent's origin: at a pitch of 100, index 0 sits at 0 and index 2 at
// -200.
void Place(engine::Object& row, int index, float pitch) {
    row.localPosition.x = 0;
    row.localPosition.y = -float(index) * pitch;
}

void Select(const engine::Ref<engine::Object>& button) {
    if (auto* b = button.TryGet())
        if (auto* toggle = b->GetComponent<engine::Toggle>()) toggle->Set(true);
}

void ShowGroup(const engine::Ref<engine::Object>& group, bool shown) {
    if (auto* g = group.TryGet(); g && g->ActiveSelf() != shown) g->SetActive(shown);
}

}  // namespace

// Null also when the town's tab is of another type.
TabDelivery* TabDelivery::Of(const TownManager& town) {
    Tab* tab = town.tabDelivery.TryGet();
    return tab ? dynamic_cast<TabDelivery*>(tab) : nullptr;
}

// The page is picked after the town has switched tabs, so the requested page has the last word
// over the orders page that Open selects.
void TabDelivery::Show(TownManager& town, Page page) {
    town.OnClickTabDelivery();
    if (auto* tab = Of(town)) tab->ShowPage(page);
}

void TabDelivery::Open() {
    BuildDeliveryPage();
    BuildCraftPage();
    ShowPage(Page::Delivery);
}

void TabDelivery::BuildDeliveryPage() {
    // Must precede the loop, because each row draws its delivery count as soon as it is
    // initialised.
    DataManager::delivery.CheckTime();
    engine::Object* grid = gridDelivery.TryGet();
    if (!grid || !deliveryItem) return;
    int shown = 0;
    for (const DeliveryData& delivery : DataManager::delivery.items.list) {
        ItemPtr item = delivery.Item();
        if (!item) continue;
        DeliveryItem* row = deliveryItem(*grid);
        Name(row->GetObject(), item->id);
        // The index advances only for rows that are made, so an order without an item leaves no
        // gap.
        Place(row->GetObject(), shown++, deliveryPitch);
        row->Init(item, delivery);
        deliveryList.push_back(row->GetRef<DeliveryItem>());
    }
    if (auto* view = scrollDelivery.TryGet()) view->ResetPosition();
}

void TabDelivery::BuildCraftPage() {
    engine::Object* grid = gridCraft.TryGet();
    if (!grid || !craftItem || !materialItem) return;
    for (const CraftData& recipe : DataManager::craft.craftList.list) {
        if (!recipe.craftItem) continue;
        CraftItem* product = craftItem(*grid);
        Name(product->GetObject(), recipe.itemOrder);
        product->InfoCraft(recipe);
        craftList.push_back(product->GetRef<CraftItem>());
        // An outfit already owned keeps its product row but gets no material row.
        if (DataManager::inven.isHaveItem(*recipe.craftItem)) continue;
        CraftItem* material = materialItem(*grid);
        Name(material->GetObject(), recipe.itemOrder);
        // The link to the product row is set before the material row is first drawn.
        material->parentItem = product->GetRef<CraftItem>();
        material->InfoMaterial(recipe);
        craftList.push_back(material->GetRef<CraftItem>());
    }
    PlaceCraftRows();
    if (auto* view = scrollCraft.TryGet()) view->ResetPosition();
}

// Rows that no longer exist take no index, so the live ones close up.
void TabDelivery::PlaceCraftRows() {
    int index = 0;
    for (auto& row : craftList)
        if (auto* r = row.TryGet()) Place(r->GetObject(), index++, craftPitch);
}

void TabDelivery::OnClickTab(const engine::Object& button) {
    if (button.Name() == kDeliveryTabName)
        ShowPage(Page::Delivery);
    else if (button.Name() == kCraftTabName)
        ShowPage(Page::Craft);
}

void TabDelivery::ShowPage(Page page) {
    const bool delivery = page == Page::Delivery;
    Select(delivery ? tabDelivery : tabCraft);
    ShowGroup(groupDelivery, delivery);
    ShowGroup(groupCraft, !delivery);
}

void TabDelivery::OnEnable() {
    Tab::OnEnable();
    // Makes up for refreshes that skipped the rows while the tab was hidden; before Open there are
    // no rows to redraw.
    if (Opened()) RedrawRows();
}

void TabDelivery::Refresh() {
    DataManager::delivery.CheckTime();
    // Hidden rows redraw when the tab is shown again: the reset above is all the broadcast must run on time.
    if (GetObject().ActiveInHierarchy()) RedrawRows();
}

void TabDelivery::RedrawRows() {
    for (auto& row : deliveryList)
        if (auto* r = row.TryGet()) r->UpdateInfo();
    for (auto& row : craftList)
        if (auto* r = row.TryGet()) r->InfoUpdate();
}

void TabDelivery::OnCraftItem(const CraftData& recipe) {
    for (auto it = craftList.begin(); it != craftList.end(); ++it) {
        CraftItem* row = it->TryGet();
        // The product row shares the recipe's key, so isMaterial is what spares it.
        if (!row || !row->isMaterial || row->recipeOrder != recipe.itemOrder) continue;
        engine::Object::Destroy(&row->GetObject());
        craftList.erase(it);
        // The erase invalidates the iterator, so the loop has to end here.
        break;
    }
    PlaceCraftRows();
    auto* view = scrollCraft.TryGet();
    if (!view) return;
    // With 5 rows left at a pitch of 100 the list is 500 high: a view of 600 springs back to the
    // start, while one of 400 keeps its scroll position.
    const float extent = craftPitch * float(craftList.size());
    if (view->View().h > extent) view->ResetPosition();
}
