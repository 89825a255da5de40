/*
 * Runs the shop tab: opening it or clicking a button picks a page, whose view and buttons are
 * switched on and whose offers are listed afresh from DataManager::shop. OnClickTab turns a
 * button's name into a page, ChangeTab sets the toggles and views, and CreateItemList destroys the
 * old rows and puts the new ones into items. Refresh and ScrollTo then work on items. tabType
 * remembers the last package page, while shown_ also follows the single pages.
 */
#include "screens/shop/tab_shop.h"

#include <algorithm>
#include <utility>

#include "economy/shop/shop.h"
#include "foundation/clock/time_manager.h"
#include "foundation/data/data_manager.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "screens/shop/shop_item.h"

namespace {

// Names must match those given to the buttons in the tab's layout exactly, as OnClickTab compares
// whole strings.
struct PageName {
    const char* name;
    PackageType type;
};
/// The page buttons by name; the package button itself is not listed (it shows the page last seen).
constexpr PageName kPages[] = {
    {"Tab_일반", PackageType::Single},  {"Tab_광고", PackageType::Ad},           {"Tab_코스튬", PackageType::Costume},
    {"Tab_한정", PackageType::Limited}, {"Tab_장비", PackageType::Equipment},    {"Tab_성장", PackageType::Growth},
    {"Tab_데일리", PackageType::Daily}, {"Tab_아티팩트", PackageType::Artifact},
};

// Pages whose packs can have a leading row and a total. Limited is a package page too, but uses
// plain rows.
bool UsesLeaderRows(PackageType type) {
    return type == PackageType::Equipment || type == PackageType::Growth || type == PackageType::Daily ||
           type == PackageType::Artifact;
}

}  // namespace

bool TabShop::IsPackagePage(PackageType type) {
    return type == PackageType::Limited || UsesLeaderRows(type);
}

// Opens on the last package page, Limited at first, even if a single page was on view before.
void TabShop::Open() {
    ChangeTab(tabType);
    if (auto* clock = TimeManager::instance) clock->onSecond.Add(*this, [this] { Refresh(); });
}

void TabShop::Refresh() {
    // Out of sight only the rules run; the rows redraw when the tab is next shown.
    const bool visible = GetObject().ActiveInHierarchy();
    // A visible refresh does not clear the mark; OnEnable does, once the tab is shown again.
    stale_ |= !visible;
    for (auto& ref : items)
        if (auto* row = ref.TryGet()) visible ? row->InfoUpdate() : row->UpdateRules();
}

void TabShop::OnEnable() {
    Tab::OnEnable();
    if (stale_ && Opened()) {
        // Cleared before the call, because Refresh sets it again if the tab is still not active in
        // the hierarchy.
        stale_ = false;
        Refresh();
    }
}

engine::Toggle* TabShop::ButtonOf(PackageType type) const {
    switch (type) {
        case PackageType::Single:
            return tabNormal.TryGet();
        case PackageType::Ad:
            return tabAd.TryGet();
        case PackageType::Costume:
            return tabCostume.TryGet();
        case PackageType::Limited:
            return tabLimit.TryGet();
        case PackageType::Equipment:
            return tabEquip.TryGet();
        case PackageType::Growth:
            return tabGrowth.TryGet();
        case PackageType::Daily:
            return tabDaily.TryGet();
        case PackageType::Artifact:
            return tabArtifact.TryGet();
        default:
            return nullptr;
    }
}

// Ignores types that have no page. A package page needs two buttons on, the package button and its
// own; a toggle that is missing or already on is left alone.
void TabShop::ChangeTab(PackageType type) {
    const bool package = IsPackagePage(type);
    if (!package && type != PackageType::Single && type != PackageType::Ad && type != PackageType::Costume) return;
    shown_ = type;
    if (auto* o = objectPackage.TryGet()) o->SetActive(package);
    if (auto* o = objectSingle.TryGet()) o->SetActive(!package);
    auto select = [](engine::Toggle* t) {
        if (t && !t->Value()) t->Set(true);
    };
    if (package) select(tabPackage.TryGet());
    select(ButtonOf(type));
    engine::ScrollView* view = package ? scrollViewPackage.TryGet() : scrollViewSingle.TryGet();
    if (view) CreateItemList(type, *view);
}

// The package button's name is not in kPages, so it falls through to the page in tabType. Growth,
// then Ad, then the package button therefore leads back to Growth.
void TabShop::OnClickTab(engine::Object& tab) {
    for (const PageName& page : kPages) {
        if (tab.Name() != page.name) continue;
        if (IsPackagePage(page.type)) tabType = page.type;
        ChangeTab(page.type);
        return;
    }
    ChangeTab(tabType);
}

void TabShop::CreateItemList(PackageType type, engine::ScrollView& scrollView) {
    engine::Object& content = scrollView.GetObject();
    // Walks a copy of the child list, since destroying children may change the list itself.
    for (engine::Object* child : std::vector<engine::Object*>(content.Children()))
        engine::Object::Destroy(child);
    items.clear();

    // The empty string for Ad makes the whole choice a temporary, kept alive by the reference.
    // Single falls to the last case and shares PackageBanner.
    const std::string& banner = type == PackageType::Costume   ? CostumeBanner
                                : type == PackageType::Ad      ? std::string()
                                : type == PackageType::Limited ? LimitedBanner
                                                               : PackageBanner;
    // Rows hang from the top edge of the list window.
    const auto* window = content.GetComponent<engine::Panel>();
    const float top = window ? window->clipSize.y * 0.5f : 0;
    // Runs down from the top edge. After a banner, a leader sits at -85, the next row at -273 and
    // the one after at -423; without a banner the first row is at 0.
    float y = 0;
    if (!banner.empty())
        if (engine::Object* b = engine::Templates::Instantiate(banner, &content)) {
            b->localPosition.y = top;
            y = -kBannerStep;
        }

    const bool leaders = UsesLeaderRows(type);
    bool leaderShown = false;
    std::vector<std::pair<MoneyType, int64_t>> sums;
    auto rows = DataManager::shop.dataDic.find(type);
    if (rows != DataManager::shop.dataDic.end()) {
        for (ShopData* offer : rows->second) {
            if (!offer->CheckAppearance()) continue;
            const bool leader = leaders && offer->is_package_leader;
            const std::string& path = !leaders ? item : leader ? itemPackageLeader : itemPackageMore;
            engine::Object* o = engine::Templates::Instantiate(path, &content);
            auto* row = o ? o->GetComponent<ShopItem>() : nullptr;
            // Left before y moves, so a skipped offer leaves no gap.
            if (!row) continue;
            o->SetName(o->Name() + "_" + std::to_string(offer->id));  // scripts and logs tell the offers apart
            row->Init(*offer);
            row->onOffersChanged = [this] {
                if (auto* package = tabPackage.TryGet()) OnClickTab(package->GetObject());
            };
            o->localPosition = {0, top + y, 0};
            items.push_back(row->GetRef<ShopItem>());
            y -= leader ? kLeaderStep : kRowStep;
            leaderShown |= leader;
            if (!leaders) continue;
            for (const GoodsData& good : row->goods) {
                if (good.goodsType == MoneyType::None) continue;
                // One entry per currency, in order of first sight: 100 and later 50 of one kind
                // become 150. The leader's own goods count too.
                auto it = std::find_if(sums.begin(), sums.end(), [&](auto& s) { return s.first == good.goodsType; });
                if (it == sums.end())
                    sums.emplace_back(good.goodsType, good.goodsNum);
                else
                    it->second += good.goodsNum;
            }
        }
    }
    // Without a shown leader there is no total; otherwise it goes to the last row, which is the
    // leader itself if it stands alone.
    if (leaderShown && !items.empty())
        if (auto* last = items.back().TryGet()) last->SettingLeader(sums);
    scrollView.ResetPosition();
}

void TabShop::ScrollTo(MoneyType moneyType) {
    const bool single = objectSingle && objectSingle->ActiveInHierarchy();
    engine::ScrollView* view = single ? scrollViewSingle.TryGet() : scrollViewPackage.TryGet();
    if (!view) return;
    // items holds the rows of one page, so an offer on another page is not found and nothing
    // scrolls.
    for (auto& ref : items) {
        ShopItem* row = ref.TryGet();
        if (!row) continue;
        const bool grants = std::any_of(row->goods.begin(), row->goods.end(),
                                        [moneyType](const GoodsData& g) { return g.goodsType == moneyType; });
        if (!grants) continue;
        view->ScrollToChild(row->GetObject());
        return;
    }
}
