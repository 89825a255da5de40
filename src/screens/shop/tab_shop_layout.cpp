/*
 * Builds the shop tab's object tree and fills the TabShop component on its root with buttons,
 * lists and template paths. The view tabs and the terms button hang from the root and serve both
 * views, while the package tabs lie inside the package view and vanish with it. Clicks on tabs go
 * to TabShop::OnClickTab, which tells them apart by object name. The root and both views are
 * handed over switched off; TabShop::ChangeTab turns one of the views on.
 */
#include "screens/shop/tab_shop_layout.h"

#include "forge_battle/town/town_layout.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_sprite.h"
#include "screens/screen_parts.h"
#include "screens/shop/shop_layout.h"
#include "screens/shop/tab_shop.h"

namespace {

namespace kit = engine::kit;
using screens::RefOf;
using screens::UiText;
using namespace town_layout;

// Separate groups for the two rows of tabs, because ChangeTab keeps the package button and a
// package page's button on together.
constexpr int kViewGroup = 8500;
constexpr int kPackageGroup = 8501;
constexpr glm::vec2 kViewTab{154, 58};
// Tabs 58 high centred here end 65 below the area's top, 5 above kSingleTop.
constexpr float kViewTabY = kTabAreaTop - 36;
constexpr glm::vec2 kPackageTab{122, 48};
constexpr float kPackageTabY = kTabAreaTop - 96;
constexpr float kListWidth = 624;
constexpr float kListGap = 6;
constexpr float kSingleTop = kTabAreaTop - 70;
// The package list starts lower, as a second row of tabs lies above it and ends 120 below the
// area's top.
constexpr float kPackageTop = kTabAreaTop - 126;
// A strip under the lists holds the button to the shop's terms.
constexpr float kFooterHeight = 46;
constexpr float kListBottom = kTabAreaBottom + kFooterHeight;
constexpr glm::vec2 kTermsButton{210, 38};
// (624 - 210) / 2 - 8 = 199, which puts the button's right edge at 304, 8 inside the list's edge.
constexpr float kTermsButtonX = (kListWidth - kTermsButton.x) * 0.5f - 8;

struct PageTab {
    const char* name;
    const char* icon;
    int textId;
    // Says which TabShop reference receives the button, so one loop can fill them all.
    engine::Ref<engine::Toggle> TabShop::*field;
};

// Names other than the package one must equal those in TabShop's page table; an unlisted name
// opens the last package page.
constexpr PageTab kViewTabs[] = {
    {"Tab_패키지", "shop_pack_daily", Text_UI_Package, &TabShop::tabPackage},
    {"Tab_일반", "icon_ruby", Text_UI_Item, &TabShop::tabNormal},
    {"Tab_광고", "shop_ad_gold", Text_UI_Ad, &TabShop::tabAd},
    {"Tab_코스튬", "icon_costume_forester", Text_UI_Costume, &TabShop::tabCostume},
};
constexpr PageTab kPackageTabs[] = {
    {"Tab_한정", "", Text_UI_Limited, &TabShop::tabLimit},
    {"Tab_장비", "", Text_UI_Equipment, &TabShop::tabEquip},
    {"Tab_성장", "", Text_UI_Growth, &TabShop::tabGrowth},
    {"Tab_데일리", "", Text_UI_Daily, &TabShop::tabDaily},
    {"Tab_아티팩트", "", Text_UI_Artifact, &TabShop::tabArtifact},
};

template <size_t N>
void MakeTabs(engine::Object* parent, const PageTab (&tabs)[N], glm::vec2 size, float y, int group, TabShop& shop) {
    // Centres the row on x = 0 with gaps of 4: the four view tabs, 154 wide, lie at -237, -79, 79
    // and 237.
    const float step = size.x + 4;
    for (size_t i = 0; i < N; ++i) {
        engine::Object* o = kit::MakePageTab(parent, tabs[i].name, tabs[i].icon, UiText(tabs[i].textId), size, group);
        o->localPosition = {step * (float(i) - float(N - 1) * 0.5f), y, 0};
        shop.*(tabs[i].field) = RefOf<engine::Toggle>(o);
        TabShop* s = &shop;
        o->GetComponent<engine::Button>()->onClick.Add(shop, [s, o] { s->OnClickTab(*o); });
    }
}

engine::Ref<engine::ScrollView> MakeList(engine::Object* view, float top, int depth) {
    // Reaches from top down to kListGap above the footer strip; the list is placed by its centre.
    const glm::vec2 size{kListWidth, top - kListBottom - kListGap};
    engine::Object* list = kit::MakeScrollList(view, "List", size, depth);
    list->localPosition.y = top - size.y * 0.5f;
    return RefOf<engine::ScrollView>(list);
}

void MakeTermsButton(engine::Object* root) {
    engine::Object* o =
        kit::MakeButton(root, "Terms", kit::ButtonKind::Secondary, UiText(Text_UI_ShopTerms), kTermsButton);
    o->localPosition = {kTermsButtonX, kTabAreaBottom + kFooterHeight * 0.5f, 0};
    o->GetComponent<engine::Button>()->onClick.Add(*o, [] {
        if (auto* ui = UIManager::I()) ui->ShowShopTermsPopup();
    });
}

}  // namespace

TabShop* BuildTabShop(engine::Object* area) {
    engine::Object* root = engine::Object::Create("TabShop", area);
    auto* panel = root->AddComponent<engine::Panel>();
    panel->depth = kTabDepth;
    engine::Object* back =
        kit::MakeSprite(root, "Back", engine::kit_sprites::kPanel, {kScreenWidth + 8, kTabAreaHeight + 8});
    back->localPosition.y = kTabAreaCentreY;
    back->GetComponent<engine::UISprite>()->touchable = true;  // the forge behind takes no taps through the tab
    auto* shop = root->AddComponent<TabShop>();
    shop->panel = panel->GetRef<engine::Panel>();
    // These paths must be set before ChangeTab first builds a list, which instantiates its rows
    // and banner from them.
    shop->item = shop_layout::kSingleRow;
    shop->itemPackageLeader = shop_layout::kLeaderRow;
    shop->itemPackageMore = shop_layout::kMoreRow;
    shop->PackageBanner = shop_layout::kPackageBanner;
    shop->LimitedBanner = shop_layout::kLimitedBanner;
    shop->CostumeBanner = shop_layout::kCostumeBanner;

    MakeTabs(root, kViewTabs, kViewTab, kViewTabY, kViewGroup, *shop);
    engine::Object* package = engine::Object::Create("Package", root);
    engine::Object* single = engine::Object::Create("Single", root);
    shop->objectPackage = package->GetRef();
    shop->objectSingle = single->GetRef();
    MakeTabs(package, kPackageTabs, kPackageTab, kPackageTabY, kPackageGroup, *shop);
    // The lists clip on panels of their own, just above the tab's.
    shop->scrollViewPackage = MakeList(package, kPackageTop, kTabDepth + 1);
    shop->scrollViewSingle = MakeList(single, kSingleTop, kTabDepth + 1);
    MakeTermsButton(root);
    package->SetActive(false);
    single->SetActive(false);
    root->SetActive(false);
    return shop;
}
