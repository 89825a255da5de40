/*
 * Builds the shop's list pieces as object trees: offer rows with an icon, a text column and a buy
 * button, and banners with a picture and a text. The public builders differ in what they pass to
 * BuildRow and BuildBanner. Each tree hangs from its root's origin, which marks the top edge, so a
 * list stacks them by moving the roots down. BuildRow stores references to the parts in the row's
 * ShopItem and gives it arrangeRewards, which lays the row out for a given number of rewards.
 */
#include <algorithm>
#include <string>

#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"
#include "screens/screen_parts.h"
#include "screens/shop/shop_item.h"
#include "screens/shop/shop_layout.h"
#include "screens/shop/shop_texts.h"

namespace shop_layout {

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using screens::PartOf;
using screens::RefOf;
using screens::UiText;

constexpr float kIcon = 104;
constexpr glm::vec2 kBuy{166, 104};
constexpr float kRewardIcon = 30;
constexpr float kRewardCell = 100;
constexpr int kRewardColumns = 3;
constexpr float kRewardLine = 32;
constexpr float kHalfWidth = kRowWidth * 0.5f;
// The text column runs between the icon and the buy button, with one padding on either side of
// both.
constexpr float kTextLeft = -kHalfWidth + theme::kPadding * 2 + kIcon;
constexpr float kTextRight = kHalfWidth - theme::kPadding * 2 - kBuy.x;
constexpr float kTextWidth = kTextRight - kTextLeft;
constexpr float kTextMid = (kTextLeft + kTextRight) * 0.5f;
constexpr float kRewardTextGap = 4;
// 100 - 30 - 2 * 4 = 62, so an amount keeps a gap of 4 both after its picture and before the next
// cell.
constexpr float kRewardText = kRewardCell - kRewardIcon - 2 * kRewardTextGap;
/// From the row's top edge to the bottom of the name; from the bottom edge to the lowest reward line.
constexpr float kNameBand = 40;
constexpr float kRowInset = 6;
constexpr float kDescriptionMax = 44;
constexpr float kDescriptionGap = 2;
/// A description box this tall wraps to a second line before it shrinks.
constexpr float kTwoLines = 38;

engine::Label* MakeText(engine::Object* parent, const char* name, engine::TextStyle style, engine::Color color,
                        glm::vec2 at, glm::vec2 size) {
    engine::Object* o = kit::MakeLabel(parent, name, "", style, color, size);
    o->localPosition = {at.x, at.y, 0};
    auto* label = o->GetComponent<engine::Label>();
    label->maxLines = 1;
    return label;
}

engine::TextStyle Left(engine::TextStyle style) {
    style.hAlign = engine::HAlign::Left;
    return style;
}

/// A grid of small currency pictures with their amounts, filled left to right, top to bottom.
void MakeRewards(engine::Object* row, ShopItem& item) {
    // Pictures get only their column here, three to a line; with y left at 0 the lines would lie
    // on top of each other until Arrange sets the heights.
    for (int i = 0; i < kRewardSlots; ++i) {
        const float x = kTextLeft + kRewardCell * float(i % kRewardColumns);
        engine::Object* icon = kit::MakeSprite(row, "Reward_" + std::to_string(i + 1), "", {kRewardIcon, kRewardIcon});
        icon->localPosition = {x + kRewardIcon * 0.5f, 0, 0};
        item.spriteRewardIcon.push_back(RefOf<engine::UISprite>(icon));
        // The amount is a child of its picture, so moving the picture moves both. The two lists
        // grow together, which lets Arrange use one index for them.
        engine::Label* amount = MakeText(icon, "Amount", Left(theme::Figure(theme::kSmallSize + 2)), theme::kValue,
                                         {0, 0}, {kRewardText, kRewardLine});
        item.labelRewardNum.push_back(amount->GetRef<engine::Label>());
    }
}

// The label is placed by its centre, so x has to change with the width. Counted from the picture's
// centre, width 62 gives 15 + 4 + 31 = 50 and a left edge at 19, 4 past the picture.
void PlaceRewardText(engine::Label& label, float width) {
    label.SetWidth(width);
    label.GetObject().localPosition.x = kRewardIcon * 0.5f + kRewardTextGap + width * 0.5f;
}

/// The description takes what the reward lines leave, up to two lines; a single reward (an outfit, a boost) may
/// use the whole width for its name.
void Arrange(ShopItem& item, float half, int rewards) {
    // Rounds up to whole lines: 0 rewards give 0, 3 give 1 and 4 give 2.
    const int lines = (rewards + kRewardColumns - 1) / kRewardColumns;
    const float top = half - kNameBand;
    const float bottom = -half + kRowInset + kRewardLine * float(lines);
    // With half 70 and one reward line, 30 - (-32) - 2 = 60 is cut to 44 and the text gets two
    // lines; with two reward lines only 28 is left, enough for one.
    const float room = std::min(kDescriptionMax, top - bottom - kDescriptionGap);
    if (auto* desc = item.labelDesc.TryGet()) {
        desc->SetHeight(room);
        desc->maxLines = room >= kTwoLines ? 2 : 1;
        desc->GetObject().localPosition.y = top - room * 0.5f;
    }
    // Rewards start right under the description. For half 70 and two lines the centres are at -16
    // and -48, so the lowest line ends at -64, kRowInset above the edge. When the description is
    // capped, the spare height stays below the rewards.
    const float first = top - room - kDescriptionGap - kRewardLine * 0.5f;
    for (size_t i = 0; i < item.spriteRewardIcon.size(); ++i) {
        if (auto* icon = item.spriteRewardIcon[i].TryGet())
            icon->GetObject().localPosition.y = first - kRewardLine * float(int(i) / kRewardColumns);
        // A lone reward's amount also takes the width of the unused cells, so it ends at
        // kTextRight.
        if (auto* label = item.labelRewardNum[i].TryGet())
            PlaceRewardText(*label, rewards == 1 && i == 0 ? kTextWidth - kRewardIcon - kRewardTextGap : kRewardText);
    }
}

engine::Object* BuildRow(engine::Object* parent, const char* name, float height) {
    engine::Object* root = engine::Object::Create(name, parent);
    auto* item = root->AddComponent<ShopItem>();
    engine::Object* row = kit::MakeSprite(root, "Row", engine::kit_sprites::kRow, {kRowWidth, height - 10});
    // The background is 10 shorter than the row, which leaves 5 free above and below it.
    row->localPosition.y = -height * 0.5f;
    const float half = (height - 10) * 0.5f;

    engine::Object* frame = kit::MakeIconFrame(row, "Icon", engine::kit_sprites::kIconFrame, "", kIcon);
    frame->localPosition.x = -kHalfWidth + theme::kPadding + kIcon * 0.5f;
    item->gradeIcon = RefOf<engine::UISprite>(frame);
    item->spriteIcon = PartOf<engine::UISprite>(frame, "Icon");
    item->labelIcon = PartOf<engine::Label>(frame, "Count");

    engine::TextStyle heading = Left(theme::Heading());
    heading.size = theme::kRowTitleSize;
    item->labelName = MakeText(row, "Name", heading, theme::kHeading, {kTextMid, half - 24}, {kTextWidth, 32})
                          ->GetRef<engine::Label>();
    item->labelDesc = MakeText(row, "Desc", Left(theme::Note()), theme::kNote, {kTextMid, half - 52}, {kTextWidth, 24})
                          ->GetRef<engine::Label>();
    MakeRewards(row, *item);
    // The function carries half along, because rows of different heights share Arrange. The first
    // run, with no rewards, replaces the provisional place and height of the description and
    // spreads the picture lines.
    item->arrangeRewards = [item, half](int rewards) { Arrange(*item, half, rewards); };
    item->arrangeRewards(0);

    engine::Object* buy = kit::MakePriceButton(row, "Buy", UiText(Text_UI_Buy), "", "", kBuy);
    buy->localPosition.x = kHalfWidth - theme::kPadding - kBuy.x * 0.5f;
    item->button = buy->GetRef();
    item->labelButton = PartOf<engine::Label>(buy, "Caption");
    item->labelCost = PartOf<engine::Label>(buy, "Price/Amount");
    item->spriteCostType = PartOf<engine::UISprite>(buy, "Price/Icon");
    engine::Label* soldOut = MakeText(buy, "Purchased", theme::ButtonText(theme::kBodySize), theme::kText, {0, 0},
                                      {kBuy.x - 20, kBuy.y - 20});
    soldOut->SetText(UiText(Text_UI_Purchased));
    soldOut->GetObject().SetActive(false);
    item->labelButtonDisable = soldOut->GetRef<engine::Label>();
    buy->GetComponent<engine::Button>()->onClick.Add(*item, [item] { item->OnClickBuy(); });
    return root;
}

engine::Object* BuildBanner(engine::Object* parent, const char* name, const char* picture, int textId) {
    engine::Object* root = engine::Object::Create(name, parent);
    engine::Object* well = kit::MakeWell(root, "Banner", {kRowWidth, kBannerHeight});
    well->localPosition.y = -kBannerHeight * 0.5f;
    constexpr float kPicture = 64;
    kit::MakeSprite(well, "Picture", picture, {kPicture, kPicture})->localPosition.x =
        -kHalfWidth + 16 + kPicture * 0.5f;
    // The text box starts 16 past the picture and ends 16 before the right edge: its centre is at
    // 40, and its width gives up 64 + 3 * 16.
    engine::Label* text = MakeText(well, "Text", Left(theme::Body()), theme::kText, {kPicture * 0.5f + 8, 0},
                                   {kRowWidth - kPicture - 48, kBannerHeight - 12});
    text->maxLines = 2;
    text->SetText(UiText(textId));
    return root;
}

}  // namespace

engine::Object* BuildSingleRow(engine::Object* parent) {
    return BuildRow(parent, "ShopItem", kRowHeight);
}
engine::Object* BuildLeaderRow(engine::Object* parent) {
    return BuildRow(parent, "ShopItemPackageLeader", kLeaderHeight);
}
engine::Object* BuildMoreRow(engine::Object* parent) {
    return BuildRow(parent, "ShopItemPackageMore", kRowHeight);
}
engine::Object* BuildPackageBanner(engine::Object* parent) {
    return BuildBanner(parent, "PackageBanner", "shop_pack_growth", Text_Shop_PackageBanner);
}
engine::Object* BuildLimitedBanner(engine::Object* parent) {
    return BuildBanner(parent, "LimitedBanner", "shop_limited_1", Text_Shop_LimitedBanner);
}
engine::Object* BuildCostumeBanner(engine::Object* parent) {
    return BuildBanner(parent, "CostumeBanner", "icon_costume_forester", Text_Shop_CostumeBanner);
}

}  // namespace shop_layout
