#pragma once
// What `stats` reports of the game itself: the stage the hero is on, his best, the gold as stored and as the
// currency bar shows it (the two agree once every coin in flight has landed), the battle's books of gold paid out and
// landed on the bar, the pooled objects made and in use, the glyph atlases and their pages, the textures the
// renderer holds, the speed of the game clock, and where the tutorial stands: whether a group plays, how many groups
// are done, and the touch mask it leaves.

#include <string>

namespace playtest {

/// `"stage": N, "high_stage": N, "gold": "N", "gold_shown": "N", "gold_paid": "N", "gold_landed": "N",
/// "pooled": N, "pooled_in_use": N, "glyph_atlases": N, "glyph_pages": N, "textures_mb": X, "time_scale": X,
/// "tutorial_playing": B, "tutorial_groups_done": N, "touch_mask": null or "TEXT"` (no braces), or "" before the data
/// is loaded.
std::string GameFigures();

}  // namespace playtest
