/*
 * Builds the object trees of the showcase and list popups and hands their components references to
 * the parts they drive. Both start from Frame, add the popup component to the root and put their
 * content under the frame's "Body". The popup's panel reference is set before the scroll list is
 * made, because the list takes its depth from it. For the showcase, the order in which pages are
 * added is the order PopupShop::Scroll steps through.
 */
#include <array>
#include <string>

#include "foundation/popups/popup_layout.h"
#include "foundation/text/ui_text_key.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "screens/screen_parts.h"
#include "screens/shop/popup_shop.h"
#include "screens/shop/popup_shop_list.h"
#include "screens/shop/shop_layout.h"
#include "screens/shop/shop_texts.h"

namespace shop_layout {

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using screens::RefOf;
using screens::UiText;

constexpr glm::vec2 kShopPopup{620, 820};
constexpr glm::vec2 kCarousel{440, 360};
constexpr float kCarouselY = 40;
constexpr glm::vec2 kArrow{48, 56};
constexpr float kPicture = 220;
constexpr float kKeeperScale = 1.6f;

// Holds a text id rather than the text, so the table can be constant and the name is looked up in
// the current language when the popup is built.
struct Featured {
    const char* picture;
    int nameId;
};
/// The showcase's pages: one for each kind of pack.
constexpr std::array<Featured, 4> kFeatured = {{{"shop_limited_1", Text_UI_Limited},
                                                {"shop_pack_equipment", Text_UI_Equipment},
                                                {"shop_pack_growth", Text_UI_Growth},
                                                {"shop_pack_daily", Text_UI_Daily}}};

engine::Object* Frame(engine::Object* parent, const char* name, int titleId, glm::vec2 size) {
    engine::Object* root = kit::MakePopupFrame(parent, name, UiText(titleId), size);
    BindCloseButton(root);
    AddOpeningAnimation(root);
    return root;
}

// The label starts empty and moves only vertically from the centre of its parent. Callers set the
// text afterwards, which lets them set limits such as the line count first.
engine::Label* MakeText(engine::Object* parent, const char* name, const engine::TextStyle& style, engine::Color color,
                        float y, glm::vec2 size) {
    engine::Object* o = kit::MakeLabel(parent, name, "", style, color, size);
    o->localPosition.y = y;
    return o->GetComponent<engine::Label>();
}

engine::Object* MakeArrow(engine::Object* body, const char* name, std::string_view sprite, float x) {
    engine::Object* arrow = kit::MakeSprite(body, name, sprite, kArrow);
    arrow->localPosition = {x, kCarouselY, 0};
    // A sprite is a picture first; it is marked touchable so that the button added to it can
    // receive presses.
    arrow->GetComponent<engine::UISprite>()->touchable = true;
    arrow->AddComponent<engine::Button>();
    return arrow;
}

}  // namespace

engine::Object* BuildShopPopup(engine::Object* parent) {
    engine::Object* root = Frame(parent, PopupShop::kName, Text_UI_Shop, kShopPopup);
    auto* popup = root->AddComponent<PopupShop>();
    popup->panel = RefOf<engine::Panel>(root);
    engine::Object* body = root->FindChild("Body");

    // The backing is 580 by 700, leaving room inside the 620 by 820 frame. PopupShop waits for
    // this widget to be drawn before it layers the keeper.
    engine::Object* back = kit::MakeWell(body, "Background", {kShopPopup.x - 40, kShopPopup.y - 120});
    popup->background = RefOf<engine::Widget>(back);
    engine::Object* keeper = engine::Object::Create("Keeper", back);
    // Left of the centre and 140 above the popup's lower edge: -410 + 140 gives -270.
    keeper->localPosition = {-180, -kShopPopup.y * 0.5f + 140, 0};
    keeper->localScale = {kKeeperScale, kKeeperScale, 1};
    auto* rig = keeper->AddComponent<engine::SkeletonAnimation>();
    // The idle animation runs on unscaled time, so it keeps moving when game time is slowed or
    // stopped.
    rig->unscaledTime = true;
    rig->SetSkeletonName("smith");
    rig->SetAnimation("idle", true);
    // The keeper takes the layer of the UI root above `parent`; without such a root it keeps the
    // layer it was created with.
    if (auto* ui = parent->GetComponentInParent<engine::UIRoot>()) keeper->layer = ui->GetObject().layer;
    popup->shopWife = rig->GetRef<engine::SkeletonAnimation>();

    // One depth above the popup's own panel, so the pages are drawn over the backing.
    engine::Object* list = kit::MakeScrollList(body, "Pages", kCarousel, popup->panel->depth + 1);
    list->localPosition.y = kCarouselY;
    popup->panelList.push_back(RefOf<engine::Panel>(list));
    auto* view = list->GetComponent<engine::ScrollView>();
    view->movement = engine::ScrollView::Movement::Horizontal;
    popup->scrollView = view->GetRef<engine::ScrollView>();
    for (size_t i = 0; i < kFeatured.size(); ++i) {
        engine::Object* page = kit::MakePanel(list, "Page_" + std::to_string(i + 1), kCarousel - glm::vec2(20));
        // Pages stand one carousel width apart, at 0, 440, 880 and 1320. They are 20 narrower than
        // that step, which leaves a gap between neighbours.
        page->localPosition.x = float(i) * kCarousel.x;
        kit::MakeSprite(page, "Picture", kFeatured[i].picture, glm::vec2(kPicture))->localPosition.y = 30;
        MakeText(page, "Name", theme::Heading(), theme::kHeading, -130, {kCarousel.x - 60, 40})
            ->SetText(UiText(kFeatured[i].nameId));
        popup->scrollItemList.push_back(page->GetRef());
    }
    PopupShop* p = popup;
    // The arrows sit 34 outside the carousel's edges, at -254 and 254, so they do not cover a
    // page.
    popup->btnItemPrev = MakeArrow(body, "Prev", engine::kit_sprites::kArrowLeft, -kCarousel.x * 0.5f - 34)->GetRef();
    popup->btnItemNext = MakeArrow(body, "Next", engine::kit_sprites::kArrowRight, kCarousel.x * 0.5f + 34)->GetRef();
    // The handlers capture a plain pointer to the popup. The arrows belong to the popup's own
    // tree, so they are not meant to be used without it.
    popup->btnItemPrev->GetComponent<engine::Button>()->onClick.Add(*popup, [p] { p->OnClickPrevItem(); });
    popup->btnItemNext->GetComponent<engine::Button>()->onClick.Add(*popup, [p] { p->OnClickNextItem(); });

    popup->labelName =
        MakeText(body, "Greeting", theme::Heading(), theme::kHeading, -200, {520, 40})->GetRef<engine::Label>();
    popup->labelName->SetText(UiText(Text_Shop_KeeperGreeting));
    engine::Label* info = MakeText(body, "Info", theme::Body(), theme::kText, -260, {520, 70});
    // Set before the text, so the limit already holds when the text arrives.
    info->maxLines = 2;
    info->SetText(UiText(Text_Shop_KeeperInfo));
    popup->labelInfo = info->GetRef<engine::Label>();
    return root;
}

engine::Object* BuildShopListPopup(engine::Object* parent) {
    constexpr glm::vec2 kSize{600, 760};
    engine::Object* root = Frame(parent, PopupShopList::kName, Text_UI_Shop, kSize);
    auto* popup = root->AddComponent<PopupShopList>();
    popup->panel = RefOf<engine::Panel>(root);
    // The popup gets the path of the row template here, and the grid below starts without rows.
    popup->rowTemplate = kListRow;
    engine::Object* list =
        kit::MakeScrollList(root->FindChild("Body"), "List", kSize - glm::vec2(40, 140), popup->panel->depth + 1);
    popup->panelList.push_back(RefOf<engine::Panel>(list));
    engine::Object* rows = engine::Object::Create("Rows", list);
    auto* grid = rows->AddComponent<engine::Grid>();
    grid->arrangement = engine::Grid::Arrangement::Vertical;
    // The cell has the width BuildShopListRow gives its rows, so the two must change together. The
    // gap is part of the cell height, which keeps stacked rows apart.
    grid->cellSize = {kRowWidth - 40, theme::kRowHeight + theme::kRowGap};
    popup->grid = grid->GetRef<engine::Grid>();
    return root;
}

engine::Object* BuildShopListRow(engine::Object* parent) {
    return kit::MakeListRow(parent, "ShopListItem", kRowWidth - 40);
}

}  // namespace shop_layout
