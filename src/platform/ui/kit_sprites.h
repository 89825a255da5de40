#pragma once
// Every sprite the themed kit draws, with what it should look like (sizes in interface units). The kit asks the sprite
// library for exactly these names; the build's art must provide each one. "sliced" sprites carry nine-slice borders and
// are stretched to any size, so draw them at the smallest size that holds their corners.

#include <array>
#include <string_view>

namespace engine::kit_sprites {

// Panels and frames.
inline constexpr std::string_view kPanel = "panel";               // dark wood panel, brass rim, rounded (sliced)
inline constexpr std::string_view kPanelWell = "panel_well";      // darker inset well for text or a list (sliced)
inline constexpr std::string_view kRow = "row";                   // list row: dark plank with a light rim (sliced)
inline constexpr std::string_view kPopupFrame = "popup_frame";    // popup body with brass corner studs (sliced)
inline constexpr std::string_view kPopupRibbon = "popup_ribbon";  // red title ribbon with folded tails (sliced)
inline constexpr std::string_view kDim = "dim";                   // plain white square; tinted black behind popups
inline constexpr std::string_view kToast = "toast";               // dark rounded pill for short notices (sliced)

// Buttons: each with a pressed form (darker, no top gloss) so press feedback swaps the picture.
inline constexpr std::string_view kButtonPrimary = "btn_primary";  // green, glossy (sliced)
inline constexpr std::string_view kButtonPrimaryPressed = "btn_primary_pressed";
inline constexpr std::string_view kButtonBuy = "btn_buy";  // yellow-brass, glossy (sliced)
inline constexpr std::string_view kButtonBuyPressed = "btn_buy_pressed";
inline constexpr std::string_view kButtonSecondary = "btn_secondary";  // brown wood (sliced)
inline constexpr std::string_view kButtonSecondaryPressed = "btn_secondary_pressed";
inline constexpr std::string_view kButtonDanger = "btn_danger";  // alert red (sliced)
inline constexpr std::string_view kButtonDangerPressed = "btn_danger_pressed";
inline constexpr std::string_view kButtonDisabled = "btn_disabled";  // flat grey, for what cannot be done (sliced)
inline constexpr std::string_view kPriceWell = "price_well";         // dark pill inside a price button (sliced)
inline constexpr std::string_view kButtonClose = "btn_close";        // round brass button with an X, 56 x 56
inline constexpr std::string_view kButtonRound = "btn_round";        // round dark-brass button for icons, 72 x 72

// Bars: a dark track and fills of each colour; fills are cut by the fill amount.
inline constexpr std::string_view kBarTrack = "bar_track";           // dark rounded track with an ink rim (sliced)
inline constexpr std::string_view kBarFillGreen = "bar_fill_green";  // glossy fills (sliced)
inline constexpr std::string_view kBarFillRed = "bar_fill_red";
inline constexpr std::string_view kBarFillYellow = "bar_fill_yellow";
inline constexpr std::string_view kBarFillBlue = "bar_fill_blue";

// Toggle, slider and text input.
inline constexpr std::string_view kToggleOn = "toggle_on";        // green track, 96 x 44 (sliced)
inline constexpr std::string_view kToggleOff = "toggle_off";      // grey track, 96 x 44 (sliced)
inline constexpr std::string_view kToggleKnob = "toggle_knob";    // cream round knob, 40 x 40
inline constexpr std::string_view kSliderThumb = "slider_thumb";  // brass round thumb, 44 x 44
inline constexpr std::string_view kInputField = "input_field";    // inset cream-rimmed field (sliced)
inline constexpr std::string_view kCaret = "caret";               // thin white bar, 4 x 32
inline constexpr std::string_view kScrollBar = "scroll_bar";      // thin rounded thumb (sliced)

// Tabs: the town's tab bar and its buttons, and the page tabs above lists.
inline constexpr std::string_view kTabBar = "tab_bar";        // bottom strip, dark with a brass top edge (sliced)
inline constexpr std::string_view kTabButton = "tab_button";  // one tab cell (sliced)
inline constexpr std::string_view kTabButtonSelected = "tab_button_selected";  // raised, orange-rimmed (sliced)
inline constexpr std::string_view kPageTab = "page_tab";                       // dark page tab (sliced)
inline constexpr std::string_view kPageTabSelected = "page_tab_selected";      // green page tab (sliced)

// Icon frames and marks.
inline constexpr std::string_view kIconFrame = "icon_frame";  // neutral square frame for icons without a grade (sliced)
inline constexpr std::string_view kIconSelect = "icon_select";  // bright rim drawn over a selected frame (sliced)
inline constexpr std::string_view kLock = "mark_lock";          // padlock, 40 x 48
inline constexpr std::string_view kCheck = "mark_check";        // green tick, 40 x 40
inline constexpr std::string_view kBadgeDot = "badge_dot";      // red notice dot, 24 x 24
inline constexpr std::string_view kBadgeNew = "badge_new";      // red "NEW" tag, 56 x 28
inline constexpr std::string_view kCountPill = "count_pill";    // small dark pill behind counts (sliced)
inline constexpr std::string_view kChip = "chip";               // currency chip: dark pill (sliced)
inline constexpr std::string_view kArrowLeft = "arrow_left";    // brass arrows, 48 x 56
inline constexpr std::string_view kArrowRight = "arrow_right";
inline constexpr std::string_view kPlus = "btn_plus";  // round green plus, 44 x 44
inline constexpr std::string_view kMinus = "btn_minus";
inline constexpr std::string_view kSettings = "icon_settings";  // cog, 56 x 56

// Tab-bar icons, one per town tab, 64 x 64.
inline constexpr std::array<std::string_view, 8> kTabIcons = {
    "tab_icon_forge",   "tab_icon_skill", "tab_icon_artifact", "tab_icon_hero",
    "tab_icon_dungeon", "tab_icon_shop",  "tab_icon_quests",   "tab_icon_delivery",
};

/// The whole list, for the art build's check and the kit's tests.
inline constexpr std::string_view kAll[] = {
    kPanel,
    kPanelWell,
    kRow,
    kPopupFrame,
    kPopupRibbon,
    kDim,
    kToast,
    kButtonPrimary,
    kButtonPrimaryPressed,
    kButtonBuy,
    kButtonBuyPressed,
    kButtonSecondary,
    kButtonSecondaryPressed,
    kButtonDanger,
    kButtonDangerPressed,
    kButtonDisabled,
    kPriceWell,
    kButtonClose,
    kButtonRound,
    kBarTrack,
    kBarFillGreen,
    kBarFillRed,
    kBarFillYellow,
    kBarFillBlue,
    kToggleOn,
    kToggleOff,
    kToggleKnob,
    kSliderThumb,
    kInputField,
    kCaret,
    kScrollBar,
    kTabBar,
    kTabButton,
    kTabButtonSelected,
    kPageTab,
    kPageTabSelected,
    kIconFrame,
    kIconSelect,
    kLock,
    kCheck,
    kBadgeDot,
    kBadgeNew,
    kCountPill,
    kChip,
    kArrowLeft,
    kArrowRight,
    kPlus,
    kMinus,
    kSettings,
    kTabIcons[0],
    kTabIcons[1],
    kTabIcons[2],
    kTabIcons[3],
    kTabIcons[4],
    kTabIcons[5],
    kTabIcons[6],
    kTabIcons[7],
};

/// Pictures the kit's showcase borrows from the icon atlas (the game names its own from its tables): the six
/// currencies, 56 x 56, and the ten grade frames, sliced, lowest grade first.
inline constexpr std::string_view kCurrencyIcons[] = {"icon_gold",  "icon_ruby",  "icon_crystal",
                                                      "icon_jelly", "icon_medal", "icon_divine"};
inline constexpr std::string_view kGradeFrames[] = {"frame_grade_1", "frame_grade_2", "frame_grade_3", "frame_grade_4",
                                                    "frame_grade_5", "frame_grade_6", "frame_grade_7", "frame_grade_8",
                                                    "frame_grade_9", "frame_grade_10"};

/// Item pictures the showcase puts in its frames and rows: a sword of each grade, then a hammer, a coin and a shield.
inline constexpr std::string_view kShowcasePictures[] = {
    "icon_sword_frost_1_0", "icon_sword_frost_2_0",  "icon_sword_frost_3_0",  "icon_sword_frost_4_0",
    "icon_sword_frost_5_0", "icon_sword_frost_6_0",  "icon_sword_frost_7_0",  "icon_sword_frost_8_0",
    "icon_sword_frost_9_0", "icon_sword_frost_10_0", "icon_hammer_ember_4_2", "icon_gold",
    "icon_round_frost_6_0"};

}  // namespace engine::kit_sprites
