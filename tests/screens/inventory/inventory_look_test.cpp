/*
 * Draws each listed inventory screen in two languages through an offscreen host and saves a
 * picture of each. Every pass builds its own clock, world, store and DataManager state, while the
 * atlas, font, skeleton and animator folders are set up once for the whole run. A pass loads the
 * tables, creates the managers, opens one screen, lets it run for a fixed number of frames and
 * takes the picture. Missing templates are checked after each picture, missing sprites and glyphs
 * once at the end. Without KELVAND_CONTENT in the environment the test is skipped.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/inventory/money.h"
#include "economy/items/black_smith.h"
#include "economy/items/grade.h"
#include "economy/items/item.h"
#include "economy/items/level.h"
#include "economy/items/t_character.h"
#include "economy/runes/rune.h"
#include "economy/skills/skill.h"
#include "economy/stages/stage_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
#include "foundation/input/input_manager.h"
#include "foundation/popups/shared_popup_templates.h"
#include "foundation/text/localization_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/animation/animator_library.h"
#include "platform/animation/skeleton_library.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/sprite_library.h"
#include "platform/graphics/text.h"
#include "platform/host/host.h"
#include "platform/storage/preferences_store.h"
#include "platform/ui/panel.h"
#include "platform/core/templates.h"
#include "platform/ui/ui_root.h"
#include "screens/inventory/inventory_templates.h"
#include "screens/inventory/popup_inven.h"
#include "screens/inventory/popup_reinforce.h"
#include "screens/inventory/popup_reinforce_check.h"

namespace {

namespace fs = std::filesystem;

// One picture to take. open runs before the first frame of its pass, so it can still set up data
// that the screen will show; then is for steps that need the popup to be there already.
struct Shot {
    const char* name;
    std::function<void(UIManager&)> open;
    /// Run once the screen has settled, before the picture (may be empty).
    std::function<void(UIManager&)> then = {};
};

// Finds the reinforce popup by its template name under the popup parent and gives null when there
// is none. The follow-up steps of the last two shots use it to reach the popup that their open
// step created.
PopupReinforce* OpenReinforce(UIManager& ui) {
    engine::Object* o = ui.PopupParent->GetObject().FindChild(PopupReinforce::kName);
    return o ? o->GetComponent<PopupReinforce>() : nullptr;
}

/// Draws the inventory screens with the real tables, art and texts (inven_<name>_<language>.png in the working
/// folder) and fails on any picture or glyph they asked for and did not get.
TEST(InventoryLook, EveryScreenDrawsWithNothingMissing) {
    const char* content = std::getenv("KELVAND_CONTENT");
    // The skip returns from the test here, before any folder is created or any library is touched.
    if (!content) GTEST_SKIP() << "needs the built content";
    // The process id in the name keeps two runs at the same time out of each other's folder; the
    // remove_all below clears what an earlier process with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("kelvand_inven_look_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        // The host lives only inside this block, so it is gone before the static libraries are
        // reset at the end of the test.
        engine::HostOptions options;
        options.offscreen = true;
        options.width = 640;
        options.height = 1138;
        engine::Host host(options);
        // The libraries are static and record what was asked for and not found, so they start
        // empty here; otherwise requests from an earlier test in the same program could fail the
        // final checks.
        engine::SpriteLibrary::Reset();
        engine::Text::Reset();
        ASSERT_TRUE(engine::SpriteLibrary::LoadFolder(std::string(content) + "/atlas"));
        ASSERT_TRUE(engine::Text::LoadFont(std::string(content) + "/font/NotoSansCJK-Regular.ttc"));
        engine::SkeletonLibrary::SetFolder(std::string(content) + "/skeleton");
        engine::AnimatorLibrary::SetFolder(std::string(content) + "/animator");

        // The lambdas capture nothing and run after the tables are loaded and the managers exist.
        // They may change DataManager freely, because the next pass resets and reloads it.
        const Shot shots[] = {
            {"weapon",
             [](UIManager& ui) {
                 // The request is static and is not reset between passes by the loop below, so a
                 // shot that depends on it clears it first. Without this, the tab set by the
                 // costume shot would still be set for a later one.
                 PopupInven::ResetRequest();
                 ui.ShowInvenPopup();
             }},
            {"for_sale",
             [](UIManager& ui) {
                 PopupInven::ResetRequest();
                 auto rows = DataManager::item.GetBuyItemList(ItemKind::WEAPON, ItemCategory::None);
                 // Selects the first weapon on sale. With none on sale the request stays null
                 // instead of calling front() on an empty list.
                 PopupInven::selectItemData = rows.empty() ? nullptr : rows.front();
                 ui.ShowInvenPopup();
             }},
            {"ring",
             [](UIManager& ui) {
                 PopupInven::ResetRequest();
                 PopupInven::tab = ItemKind::ACC;
                 PopupInven::category = ItemCategory::Ring;
                 ui.ShowInvenPopup();
             }},
            {"costume",
             [](UIManager& ui) {
                 PopupInven::ResetRequest();
                 PopupInven::tab = ItemKind::COSTUME;
                 ui.ShowInvenPopup();
             }},
            {"runes",
             [](UIManager& ui) {
                 PopupInven::ResetRequest();
                 Rune& runes = DataManager::rune;
                 // Takes rows 0, 5, 10 and so on and creates only the triangle ones, which gives
                 // the bag a spread of runes without filling it from the whole table.
                 for (size_t i = 0; i < runes.list.size(); i += 5)
                     if (runes.list[i].category == ItemCategory::RuneTriangle) runes.New(runes.list[i].id);
                 // The first rune is put on so that the picture includes a worn one. The check is
                 // needed because front() on an empty list is undefined.
                 if (!DataManager::inven.runeList.list.empty())
                     DataManager::character.EquipRune(DataManager::inven.runeList.list.front());
                 ui.ShowInvenRunePopup();
             }},
            {"no_runes",
             [](UIManager& ui) {
                 PopupInven::ResetRequest();
                 PopupInven::category = ItemCategory::RuneSquare;
                 ui.ShowInvenRunePopup();
                 // The list is emptied after the popup call returns but before any frame has run.
                 // Runes made by the shot above do not reach this pass, since the store folder is
                 // wiped and the state reloaded.
                 DataManager::inven.runeList.list.clear();
             }},
            {"grades", [](UIManager& ui) { ui.ShowItemGradePopup(); }},
            {"move_stage",
             [](UIManager& ui) {
                 // The current stage lies below the highest one, so the picture has reached stages
                 // beyond the current one to show.
                 DataManager::achieve.highStage = 57;
                 DataManager::character.currentStage = 34;
                 ui.ShowMoveStagePopup();
             }},
            {"collection",
             [](UIManager& ui) {
                 PopupInven::ResetRequest();
                 ui.ShowCollectionPopup();
             }},
            {"collection_select", [](UIManager& ui) { ui.CreatePopup("Panel_CollectionSelect"); }},
            {"reinforce",
             [](UIManager& ui) {
                 DataManager::inven.GetMoney(MoneyType::Gold).AddValue(5000, false);
                 ui.CreatePopup(PopupReinforce::kName);
             }},
            {"reinforce_ask", [](UIManager& ui) { ui.CreatePopup(PopupReinforce::kName); },
             [](UIManager& ui) {
                 // Here the gold arrives after the popup was built, unlike in the shot above, so
                 // InfoUpdate has to refresh the popup before the click.
                 DataManager::inven.GetMoney(MoneyType::Gold).AddValue(5000, false);
                 if (auto* popup = OpenReinforce(ui)) {
                     popup->InfoUpdate();
                     popup->OnClickReinforce();
                 }
             }},
            {"reinforce_failed", [](UIManager& ui) { ui.CreatePopup(PopupReinforce::kName); },
             [](UIManager& ui) {
                 // The check popup is created directly and given its result through
                 // InitCheck(false), so the picture does not depend on a random outcome. The
                 // reinforce popup from the open step must still be there to serve as its parent.
                 engine::Object* o = ui.CreatePopup(PopupReinforceCheck::kName);
                 auto* check = o->GetComponent<PopupReinforceCheck>();
                 check->parent = OpenReinforce(ui)->GetRef<PopupReinforce>();
                 check->InitCheck(false);
             }},
        };
        // Thirteen shots in two languages make 26 pictures, named like inven_weapon_US.png.
        for (const char* language : {"US", "JP"}) {
            for (const Shot& shot : shots) {
                // Adds the shot and language, such as "ring JP", to the message of any check that
                // fails in this pass.
                SCOPED_TRACE(std::string(shot.name) + " " + language);
                // The world keeps using this clock, so the clock is declared first and therefore
                // destroyed last. The store below also takes it.
                engine::ManualClock clock{0};
                engine::World world{clock};
                // An empty store for each pass means that inven, character and spirit load as for
                // a new player, whatever the previous shot saved.
                fs::remove_all(dir / "store");
                fs::create_directories(dir / "store");
                auto store =
                    std::make_unique<engine::PreferencesStore>(engine::PreferencesStore::Options{dir / "store"}, clock);
                // Old state is dropped before the data folder and the store are set, so the loads
                // below start from empty statics.
                DataManager::ResetStatics();
                DataXls::Reset();
                Global::Reset();
                DataXls::SetDataFolder(content);
                DataManager::AttachStore(store.get(), "look");
                // The global values and tables are read first; inven, character and spirit come
                // last, as they hold the player's state on top of those tables.
                Global::LoadGlobalTableData();
                DataManager::skill.LoadData();
                DataManager::level.LoadData();
                DataManager::grade.LoadData();
                DataManager::item.LoadData();
                DataManager::blacksmith.LoadData();
                DataManager::TChar.LoadData();
                DataManager::stage.LoadData();
                DataManager::rune.LoadData();
                DataManager::inven.LoadData();
                DataManager::character.LoadData("CharacterData", SkillTarget::Character);
                DataManager::spirit.LoadData("SpiritData", SkillTarget::Spirit);

                auto* texts = engine::Object::Create("Texts")->AddComponent<LocalizationManager>();
                ASSERT_TRUE(texts->Load(content));
                texts->SetCountry(language);
                engine::Object::Create("Input")->AddComponent<InputManager>();
                auto* ui = engine::Object::Create("UIManager")->AddComponent<UIManager>();
                // The popups hang under a UIRoot here, while the shared fixture uses a bare panel,
                // because these screens are really drawn.
                engine::UIRoot* root = engine::UIRoot::Create("UI");
                ui->PopupParent = engine::Object::Create("Popups", &root->GetObject())
                                      ->AddComponent<engine::Panel>()
                                      ->GetRef<engine::Panel>();
                // Templates are registered in every pass because Templates::Reset at its end drops
                // them. They must be in place before open creates a popup.
                RegisterSharedPopupTemplates();
                RegisterInventoryTemplates();
                shot.open(*ui);
                // One round is 40 frames of 1/60 s, about 0.67 s, for the screen to settle. A shot
                // with a follow-up step gets a second round after it, 80 frames in all.
                for (int round = 0; round < (shot.then ? 2 : 1); ++round) {
                    if (round == 1) shot.then(*ui);
                    for (int i = 0; i < 40; ++i) {
                        clock.Advance(1.0 / 60);
                        host.RunFrame(1.0 / 60);
                    }
                }
                EXPECT_TRUE(host.SaveScreenshot("inven_" + std::string(shot.name) + "_" + language + ".png"));
                // The message is evaluated only when the check fails, which is when the list has a
                // first entry to name.
                EXPECT_TRUE(engine::Templates::Missing().empty()) << engine::Templates::Missing().front();
                engine::GraphicsSystem::Reset();
                engine::Templates::Reset();
                // DataManager was given a plain pointer to the store, so it is reset before the
                // store is destroyed at the end of the pass.
                DataManager::ResetStatics();
            }
        }
        // These lists gather over all passes, so a failure names the first missing sprite but not
        // the shot that asked for it.
        EXPECT_TRUE(engine::SpriteLibrary::Missing().empty()) << engine::SpriteLibrary::Missing().front();
        EXPECT_TRUE(engine::Text::MissingGlyphs().empty());
    }
    // Later tests in the same program share these statics, so each one used above is put back to
    // its empty state.
    PopupInven::ResetRequest();
    DataManager::ResetStatics();
    DataXls::Reset();
    Global::Reset();
    engine::Text::Reset();
    engine::SpriteLibrary::Reset();
    engine::SkeletonLibrary::Reset();
    engine::AnimatorLibrary::Reset();
    fs::remove_all(dir);
}

}  // namespace
