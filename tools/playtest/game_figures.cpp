#include "playtest/game_figures.h"

#include <fmt/format.h>

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "forge_battle/effects/coin_ledger.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/pool.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/text.h"
#include "platform/ui/ui_root.h"
#include "screens/tutorial/tutorial_data.h"
#include "screens/tutorial/tutorial_manager.h"

namespace playtest {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

}  // namespace

std::string GameFigures() {
    auto* data = DataManager::I();
    if (!data || !data->isLoaded || !DataManager::inven.money.contains(MoneyType::Gold)) return "";
    const Money& gold = DataManager::inven.money.at(MoneyType::Gold);
    int pooled = 0, inUse = 0;
    if (engine::World::Exists())
        for (const Pool* pool : engine::World::Current().FindObjectsOfType<Pool>(/*includeInactive=*/true)) {
            pooled += pool->TotalCount();
            inUse += pool->TotalCount() - pool->FreeCount();
        }
    const auto& mask = engine::UIRoot::TouchMask();
    return fmt::format(
        "\"stage\": {}, \"high_stage\": {}, \"gold\": \"{}\", \"gold_shown\": \"{}\", \"gold_paid\": \"{}\", "
        "\"gold_landed\": \"{}\", \"pooled\": {}, \"pooled_in_use\": {}, \"glyph_atlases\": {}, \"glyph_pages\": {}, "
        "\"textures_mb\": {:.1f}, \"time_scale\": {}, \"tutorial_playing\": {}, \"tutorial_groups_done\": {}, "
        "\"touch_mask\": {}",
        DataManager::character.currentStage, DataManager::achieve.highStage, gold.Get().ToString(),
        gold.Shown().ToString(), coin_ledger::PaidOut(MoneyType::Gold).ToString(),
        coin_ledger::LandedOnBar(MoneyType::Gold).ToString(), pooled, inUse, engine::Text::AtlasCount(),
        engine::Text::GlyphPageCount(), double(engine::GraphicsSystem::TextureBytes()) / kMegabyte,
        engine::Time::timeScale, TutorialManager::IsPlaying(),
        DataManager::tutorial.complete_tutorial_group.list.size() - (TutorialManager::IsPlaying() ? 1 : 0),
        mask ? "\"" + *mask + "\"" : std::string("null"));
}

}  // namespace playtest
