#pragma once
// The shop tab of the town: a single view with three pages (currencies, videos, outfits) and a package view with
// five pages (limited, equipment, growth, daily, artifact packs). Each page lists the catalogue's offers of one
// kind; the package pages total what all their packs give on the last row.

#include <string>
#include <vector>

#include "economy/inventory/money_type.h"
#include "economy/shop/shop_data.h"
#include "foundation/ui/tab.h"

namespace engine {
class Object;
class ScrollView;
class Toggle;
}  // namespace engine
class ShopItem;

class TabShop : public Tab {
public:
    // Row steps: a leading pack row is taller than the others.
    static constexpr float kBannerStep = 85;
    static constexpr float kLeaderStep = 188;
    static constexpr float kRowStep = 150;

    engine::Ref<engine::Toggle> tabPackage, tabNormal, tabAd, tabCostume, tabLimit, tabEquip, tabGrowth, tabDaily,
        tabArtifact;
    engine::Ref<engine::ScrollView> scrollViewPackage, scrollViewSingle;
    engine::Ref<engine::Object> objectPackage, objectSingle;
    /// Template paths of the banners and the rows.
    std::string PackageBanner, LimitedBanner, CostumeBanner;
    std::string item, itemPackageLeader, itemPackageMore;
    /// The package page last shown.
    PackageType tabType = PackageType::Limited;
    std::vector<engine::Ref<ShopItem>> items;

    void Open() override;
    void Refresh() override;
    void ChangeTab(PackageType type);
    void OnClickTab(engine::Object& tab);
    /// Brings the first shown offer that grants the currency into view.
    void ScrollTo(MoneyType moneyType);
    void CreateItemList(PackageType type, engine::ScrollView& scrollView);
    /// The page shown now.
    PackageType Shown() const { return shown_; }

    static bool IsPackagePage(PackageType type);

protected:
    void OnEnable() override;

private:
    engine::Toggle* ButtonOf(PackageType type) const;
    bool stale_ = false;
    PackageType shown_ = PackageType::Limited;
};
