/*
 * Builds the battle's interface pieces in code. The mission and stage banners are built at once
 * under the interface root, and references to their labels, tweens and objects are stored in
 * UIManager, which is how later code reaches them. The clear and game-over marks and the hit-point
 * bar are instead registered as template builders under path names, each returning the root object
 * it makes. Parts that must wait for an event, such as the alarm dot, the stage sheet and the
 * banners' tweens, are left switched off here.
 */
#include "forge_battle/effects/battle_banners_layout.h"

#include "economy/achieve/achieve.h"
#include "forge_battle/effects/battle_effects_texts.h"
#include "forge_battle/effects/hp.h"
#include "forge_battle/effects/mission_watcher.h"
#include "forge_battle/town/town_layout.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/pool_manager.h"
#include "foundation/text/localized_text.h"
#include "foundation/ui/scaler.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/templates.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using engine::Object;

// The mission banner fills the battle strip left of the spirit's skill buttons.
constexpr float kStripY = town_layout::kGroundY - town_layout::kBattleStripHeight * 0.5f;
constexpr glm::vec2 kBannerSize{384, 56};
// Pieces are placed by their centre, so half the width (192) is added to leave a gap of 8 between
// the screen's left edge and the banner.
constexpr float kBannerX = -town_layout::kScreenWidth * 0.5f + 8 + kBannerSize.x * 0.5f;
constexpr float kIconSize = 50;
constexpr float kWordWidth = 96;
constexpr float kPulseScale = 1.08f;

// The field dungeon's stage banner hangs under the currency bar.
constexpr glm::vec2 kSheetSize{300, 110};
// Below the field's top strip and its boss bar, over the back door, which is shut while the banner shows.
constexpr float kSheetY = 290;
// The sheet starts this far above its resting place: it drops from y 350 to 290.
constexpr float kSheetDrop = 60;
/// The floors sit above the banner's pointed lower edge.
constexpr float kSheetTitleY = 22, kSheetFloorY = -12, kSheetFloorX = 66;

constexpr glm::vec2 kMarkSize{520, 150};
constexpr glm::vec2 kHpSize{90, 14};
constexpr int kBannerDepth = town_layout::kBattleHudDepth + 1;
constexpr int kMarkPanelDepth = 95;

// Makes a label with no text yet and returns the component rather than its object, so callers go
// through GetObject() to place it or to add components beside it.
engine::Label* Text(Object* parent, const char* name, const engine::TextStyle& style, engine::Color colour,
                    glm::vec2 size) {
    return kit::MakeLabel(parent, name, "", style, colour, size)->GetComponent<engine::Label>();
}

/// The scroll of the mission, its word, the mission with its progress, and the alarm dot that lights when a mission
/// waits to be claimed. A tap opens the missions.
void BuildMissionBanner(Object* uiRoot, UIManager& ui, TownManager& town) {
    Object* holder = Object::Create("MissionStrip", uiRoot);
    Scaler::Attach(holder, Scaler::Pin::Bottom);  // it stays on the town's ground line
    holder->AddComponent<engine::Panel>()->depth = kBannerDepth;
    // The holder is listed, not the banner, so whatever the town does to its objects takes in the
    // strip as a whole.
    town.townObjects.push_back(holder->GetRef());
    Object* banner = kit::MakeSprite(holder, "MissionBanner", engine::kit_sprites::kPanel, kBannerSize);
    banner->localPosition = {kBannerX, kStripY, 0};
    banner->GetComponent<engine::UISprite>()->touchable = true;
    // Children are placed from the banner's centre, so its left edge is -192. The icon's centre
    // then falls at -163 and the word's at -86, the word covering -134 to -38.
    const float left = -kBannerSize.x * 0.5f;
    Object* icon = kit::MakeSprite(banner, "Icon", "tab_icon_quests", {kIconSize, kIconSize});
    icon->localPosition = {left + kIconSize * 0.5f + 4, 2, 0};
    icon->GetComponent<engine::UISprite>()->depth = theme::kPartDepth;
    Object* alarm = kit::MakeSprite(icon, "Alarm", engine::kit_sprites::kBadgeDot, {22, 22});
    alarm->localPosition = {kIconSize * 0.35f, kIconSize * 0.35f, 0};
    alarm->GetComponent<engine::UISprite>()->depth = theme::kMarkDepth;
    alarm->SetActive(false);
    auto* word = Text(banner, "Word", theme::Figure(theme::kNoteSize), theme::kHeading, {kWordWidth, 30});
    word->GetObject().localPosition = {left + kIconSize + 8 + kWordWidth * 0.5f, 0, 0};
    word->style.hAlign = engine::HAlign::Left;
    word->depth = theme::kTextDepth;
    word->GetObject().AddComponent<LocalizedText>()->textKey = Text_BattleFx_Mission;
    // The mission text takes what the icon and the word leave: it starts at -38 and is 192 + 38 -
    // 10 = 220 wide, ending 10 short of the right edge. Widening the icon or the word narrows it
    // by the same amount.
    const float textLeft = left + kIconSize + 8 + kWordWidth;
    const float textWidth = kBannerSize.x * 0.5f - textLeft - 10;
    auto* mission = Text(banner, "Mission", theme::Figure(theme::kSmallSize), theme::kText, {textWidth, 44});
    mission->GetObject().localPosition = {textLeft + textWidth * 0.5f, 0, 0};
    mission->style.hAlign = engine::HAlign::Left;
    mission->maxLines = 2;
    mission->depth = theme::kTextDepth;
    // The banner jumps to 1.08 of its size and settles back to 1. The tween stays disabled after
    // building, so the banner does not pulse until something starts it through
    // ui.tweenUpdateMission.
    auto* pulse = banner->AddComponent<engine::TweenScale>();
    pulse->from = glm::vec3(kPulseScale, kPulseScale, 1);
    pulse->to = glm::vec3(1);
    pulse->duration = 0.3f;
    pulse->ease = engine::Ease::EaseOutCubic;
    pulse->SetEnabled(false);
    auto* button = banner->AddComponent<engine::Button>();
    // The callback holds the town by reference, so it must not run once the town is gone.
    button->onClick.Add(town, [&town] { town.OnClickTabAchieve(); });

    ui.missionLabel = mission->GetRef<engine::Label>();
    ui.alramMission = alarm->GetRef();
    // Stored as the base Tween, so users of the reference can restart it without knowing that it
    // scales.
    ui.tweenUpdateMission = pulse->GetRef<engine::Tween>();
}

/// The field dungeon's banner: "portal-floor" large, the current and best floors under it; hidden until a floor
/// starts.
void BuildStageSheet(Object* uiRoot, UIManager& ui) {
    // The holder stays active and only the sheet inside it is switched off. ui.stageSheet points
    // at the sheet, so showing the banner means activating that object, not the holder.
    Object* holder = Object::Create("StageSheet", uiRoot);
    Scaler::Attach(holder, Scaler::Pin::Centre);
    holder->AddComponent<engine::Panel>()->depth = kBannerDepth;
    Object* sheet = kit::MakeSprite(holder, "Sheet", "stage_banner", kSheetSize);
    sheet->localPosition = {0, kSheetY, 0};
    auto* drop = sheet->AddComponent<engine::TweenPosition>();
    drop->from = {0, kSheetY + kSheetDrop, 0};
    drop->to = {0, kSheetY, 0};
    drop->duration = 0.35f;
    drop->ease = engine::Ease::EaseOutBack;
    // Both tweens of this banner follow the game's time scale, so they slow down or stop together
    // with the battle.
    drop->ignoreTimeScale = false;
    drop->SetEnabled(false);
    auto* stage = Text(sheet, "Stage", theme::Title(), theme::kText, {240, 44});
    stage->GetObject().localPosition = {0, kSheetTitleY, 0};
    stage->depth = theme::kTextDepth;
    // Only the starting scale is set; the end is TweenScale's own default. The same holds for the
    // pop of the marks below.
    auto* grow = stage->GetObject().AddComponent<engine::TweenScale>();
    grow->from = glm::vec3(0.6f, 0.6f, 1);
    grow->duration = 0.3f;
    grow->ease = engine::Ease::EaseOutBack;
    grow->ignoreTimeScale = false;
    grow->SetEnabled(false);
    auto* now = Text(sheet, "Now", theme::Figure(theme::kSmallSize), theme::kValue, {130, 24});
    now->GetObject().localPosition = {-kSheetFloorX, kSheetFloorY, 0};
    now->depth = theme::kTextDepth;
    auto* high = Text(sheet, "High", theme::Figure(theme::kSmallSize), theme::kHeading, {130, 24});
    high->GetObject().localPosition = {kSheetFloorX, kSheetFloorY, 0};
    high->depth = theme::kTextDepth;
    holder->SetActive(true);
    sheet->SetActive(false);
    ui.stageSheet = sheet->GetRef();
    ui.stageLabel = stage->GetRef<engine::Label>();
    ui.labelStageNow = now->GetRef<engine::Label>();
    ui.labelStageHigh = high->GetRef<engine::Label>();
}

/// A big word that drops in over the field for a moment.
Object* BuildMark(Object* parent, const char* name, UITextKey textId, engine::Color top, engine::Color bottom) {
    Object* o = Object::Create(name, parent);
    o->AddComponent<engine::Panel>()->depth = kMarkPanelDepth;
    auto* word = Text(o, "Word", theme::Title(), theme::kText, kMarkSize);
    // These settings replace parts of the title style on this label alone; the gradient colours
    // are what tells one mark from the other.
    word->style.size = 72;
    word->style.gradient = true;
    word->style.gradientTop = top;
    word->style.gradientBottom = bottom;
    word->style.outline = 6;
    word->GetObject().AddComponent<LocalizedText>()->textKey = textId;
    auto* pop = word->GetObject().AddComponent<engine::TweenScale>();
    pop->from = glm::vec3(1.8f, 1.8f, 1);
    pop->duration = 0.35f;
    pop->ease = engine::Ease::EaseOutBack;
    auto* fade = word->GetObject().AddComponent<engine::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = 0.2f;
    return o;
}

// Its signature already fits a template builder, so it is registered directly, without a lambda.
// The bar carries no caption.
Object* BuildHp(Object* parent) {
    Object* o = kit::MakeBar(parent, "Hp", kit::BarColor::Green, kHpSize, "");
    o->AddComponent<Hp>();
    return o;
}

}  // namespace

void BuildBattleBanners(Object* uiRoot, UIManager& ui, TownManager& town) {
    BuildMissionBanner(uiRoot, ui, town);
    BuildStageSheet(uiRoot, ui);
    // The banner draws once the achievements are loaded, and again whenever they change.
    Object* watcher = Object::Create("MissionWatcher", uiRoot);
    // Attached last, when the banner's references in UIManager are already filled in.
    watcher->AddComponent<MissionWatcher>();
}

void RegisterBattleBannerTemplates() {
    using engine::Templates;
    // The popup path has no closing slash, so one is added here; PoolManager::path below is joined
    // as it is and must bring its own. These full strings are the lookup keys, so a changed name
    // must change wherever the template is asked for.
    const std::string popups = std::string(UIManager::popupPath) + "/";
    Templates::Register(popups + "Panel_CLEAR", [](Object* parent) {
        return BuildMark(parent, "Panel_CLEAR", Text_BattleFx_Clear, engine::Color::Rgba8(0xFF, 0xF6, 0x90),
                         engine::Color::Rgba8(0xFF, 0x90, 0x20));
    });
    Templates::Register(popups + "Panel_GAMEOVER", [](Object* parent) {
        return BuildMark(parent, "Panel_GAMEOVER", Text_BattleFx_GameOver, engine::Color::Rgba8(0xE8, 0xEC, 0xF4),
                         engine::Color::Rgba8(0x8C, 0x90, 0xA8));
    });
    Templates::Register(std::string(PoolManager::path) + "Game/Hp", BuildHp);
}
