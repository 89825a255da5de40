#pragma once
// The delivery tab: two pages, the orders (goods levelled by the hammer and handed in for a reward, a few times a
// day) and the crafting of outfits (a product row per recipe with the material now being worked on below it).

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/ui/tab.h"
#include "platform/core/ref.h"

namespace engine {
class Object;
class ScrollView;
}  // namespace engine
class CraftData;
class CraftItem;
class DeliveryItem;
class TownManager;

class TabDelivery : public Tab {
public:
    /// The page buttons' names, by which a press picks the page.
    static constexpr std::string_view kDeliveryTabName = "Tab_납품";
    static constexpr std::string_view kCraftTabName = "Tab_제작";
    enum class Page { Delivery, Craft };

    engine::Ref<engine::Object> tabDelivery, tabCraft;
    engine::Ref<engine::Object> groupDelivery, groupCraft;
    engine::Ref<engine::ScrollView> scrollDelivery, scrollCraft;
    /// The parents the rows are placed under.
    engine::Ref<engine::Object> gridDelivery, gridCraft;
    /// Row pitch of each page.
    float deliveryPitch = 0, craftPitch = 0;
    /// Row templates: an order, a product and a material.
    std::function<DeliveryItem*(engine::Object& parent)> deliveryItem;
    std::function<CraftItem*(engine::Object&parent)> craftItem, materialItem;

    std::vector<engine::Ref<DeliveryItem>> deliveryList;
    std::vector<engine::Ref<CraftItem>> craftList;

    /// The town's delivery tab; null while it is not built.
    static TabDelivery* Of(const TownManager& town);
    /// Brings the tab to the front on a page (the shortcuts of other screens come here).
    static void Show(TownManager& town, Page page);

    void Open() override;
    void Refresh() override;
    /// A press on a page button: the delivery button shows the orders, the craft button the crafting.
    void OnClickTab(const engine::Object& button);
    void ShowPage(Page page);
    /// The recipe's outfit was crafted: its material row goes, and the list springs back when it now fits.
    void OnCraftItem(const CraftData& recipe);

protected:
    void OnEnable() override;

private:
    void RedrawRows();
    void BuildDeliveryPage();
    void BuildCraftPage();
    void PlaceCraftRows();
};
