#pragma once
// The shop's templates: the tab, its rows and banners, and the two popups of the shop family.

namespace engine {
class Object;
}
class TabShop;

namespace shop_layout {

inline constexpr const char* kSingleRow = "Prefabs/Shop/ShopItem";
inline constexpr const char* kLeaderRow = "Prefabs/Shop/ShopItemPackageLeader";
inline constexpr const char* kMoreRow = "Prefabs/Shop/ShopItemPackageMore";
inline constexpr const char* kPackageBanner = "Prefabs/Shop/PackageBanner";
inline constexpr const char* kLimitedBanner = "Prefabs/Shop/LimitedBanner";
inline constexpr const char* kCostumeBanner = "Prefabs/Shop/CostumeBanner";
inline constexpr const char* kListRow = "Prefabs/Shop/ShopListItem";

/// Rows hang from their top edge; the leader row is taller to hold a whole page's totals.
inline constexpr float kRowWidth = 604;
inline constexpr float kRowHeight = 140;
inline constexpr float kLeaderHeight = 178;
inline constexpr float kBannerHeight = 78;
inline constexpr int kRewardSlots = 6;

engine::Object* BuildSingleRow(engine::Object* parent);
engine::Object* BuildLeaderRow(engine::Object* parent);
engine::Object* BuildMoreRow(engine::Object* parent);
engine::Object* BuildPackageBanner(engine::Object* parent);
engine::Object* BuildLimitedBanner(engine::Object* parent);
engine::Object* BuildCostumeBanner(engine::Object* parent);

engine::Object* BuildShopPopup(engine::Object* parent);
engine::Object* BuildShopListPopup(engine::Object* parent);
engine::Object* BuildShopListRow(engine::Object* parent);
engine::Object* BuildShopTermsPopup(engine::Object* parent);

}  // namespace shop_layout
