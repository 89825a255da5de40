#pragma once
// The kit's look in one place: the palette, the text styles and the spacing every screen shares.

#include "platform/graphics/color.h"
#include "platform/graphics/text.h"

namespace engine::theme {

// Palette.
inline constexpr Color kOutline = Color::Rgba8(0x2B, 0x16, 0x12);
inline constexpr Color kPanel = Color::Rgba8(0x48, 0x30, 0x2A);
inline constexpr Color kWell = Color::Rgba8(0x1D, 0x12, 0x14);
inline constexpr Color kBrass = Color::Rgba8(0xE6, 0xAC, 0x48);
inline constexpr Color kWood = Color::Rgba8(0xA8, 0x68, 0x3A);
inline constexpr Color kIron = Color::Rgba8(0x69, 0x71, 0x8A);
inline constexpr Color kText = Color::Rgba8(0xFF, 0xF1, 0xD2);
inline constexpr Color kHeading = Color::Rgba8(0xFF, 0xB0, 0x52);
inline constexpr Color kValue = Color::Rgba8(0xFF, 0xE4, 0x78);
inline constexpr Color kNote = Color::Rgba8(0xC1, 0xC1, 0xC1);
inline constexpr Color kAct = Color::Rgba8(0x5C, 0xBF, 0x3A);
inline constexpr Color kBuy = Color::Rgba8(0xF5, 0xAC, 0x2C);
inline constexpr Color kUnavailable = Color::Rgba8(0x7C, 0x78, 0x7F);
inline constexpr Color kAlert = Color::Rgba8(0xE8, 0x45, 0x3C);
inline constexpr Color kFire = Color::Rgba8(0xFF, 0x74, 0x24);
inline constexpr Color kMagic = Color::Rgba8(0x9C, 0xF4, 0xFF);
inline constexpr Color kSkin = Color::Rgba8(0xFF, 0xD3, 0xA6);
inline constexpr Color kSteel = Color::Rgba8(0xDB, 0xE6, 0xF0);
/// A price the player cannot pay, readable on the dark price well.
inline constexpr Color kCannotPay = Color::Rgba8(0xFF, 0x7B, 0x72);
/// A bonus that grows ("+20%" on the next level).
inline constexpr Color kGain = Color::Rgba8(0x7B, 0xE0, 0x5A);
inline constexpr Color kDim = Color{0, 0, 0, 0.6f};

// Text sizes, interface units.
inline constexpr float kTitleSize = 34;
inline constexpr float kHeadingSize = 28;
inline constexpr float kRowTitleSize = 26;
inline constexpr float kButtonSize = 30;
inline constexpr float kBodySize = 24;
inline constexpr float kNoteSize = 20;
inline constexpr float kSmallSize = 18;

// Spacing, interface units.
inline constexpr float kPadding = 14;
inline constexpr float kGap = 8;
inline constexpr float kRowHeight = 124;
inline constexpr float kRowGap = 8;
inline constexpr float kIconSize = 96;
inline constexpr float kButtonHeight = 76;
inline constexpr float kBarHeight = 30;
inline constexpr float kChipHeight = 40;
inline constexpr float kTabBarHeight = 92;
inline constexpr float kRibbonHeight = 64;
inline constexpr float kCurrencyIconSize = 36;

// Depths of a kit widget's parts within its panel.
inline constexpr int kBackDepth = 0;
inline constexpr int kPartDepth = 2;
inline constexpr int kTextDepth = 4;
inline constexpr int kMarkDepth = 6;

/// Titles: bold, white on an ink outline (ribbons, big numbers).
TextStyle Title();
/// Headings: bold, warm orange (row titles, section names).
TextStyle Heading();
/// Button captions: bold, white with an ink outline.
TextStyle ButtonText(float size = kButtonSize);
/// Running text.
TextStyle Body();
/// Quiet notes under the body.
TextStyle Note();
/// Numbers on bars and counts: bold with an outline so they read over any fill.
TextStyle Figure(float size = kSmallSize);

}  // namespace engine::theme
