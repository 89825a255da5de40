/*
 * Checks that LocalizedSprite swaps a sprite for its language's variant when the atlas holds one.
 * The test writes a tiny atlas and an empty string table to a temporary folder, loads the atlas,
 * sets the country to JP, then builds a world with a LocalizationManager and two sprites. After
 * two frames banner has become banner_JP, while badge, which has no such variant, keeps its name.
 */
#include "foundation/text/localized_sprite.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "foundation/data/data_xls.h"
#include "foundation/text/localization_manager.h"
#include "platform/core/world.h"
#include "platform/graphics/screenshot.h"
#include "platform/graphics/sprite_library.h"
#include "platform/ui/ui_sprite.h"

namespace {

namespace fs = std::filesystem;

TEST(LocalizedSprite, ShowsTheLanguagesOwnSpriteWhenTheAtlasHasIt) {
    fs::path dir = fs::temp_directory_path() / ("kelvand_localized_sprite_" + std::to_string(::getpid()));
    fs::create_directories(dir / "atlas");
    fs::create_directories(dir / "table");
    // The image is 8 by 4 pixels of 4 bytes each, 128 bytes in all, split by the atlas into two 4
    // by 4 halves.
    std::vector<uint8_t> pixels(8 * 4 * 4, 255);
    ASSERT_TRUE(engine::Screenshot::WritePng((dir / "atlas" / "t.png").string(), pixels.data(), 8, 4));
    std::ofstream(dir / "atlas" / "t.json") << R"({"image": "t.png", "scale": 2, "size": [8, 4], "sprites": {
        "banner": {"rect": [0, 0, 4, 4], "pivot": [0.5, 0.5]},
        "banner_JP": {"rect": [4, 0, 4, 4], "pivot": [0.5, 0.5]},
        "badge": {"rect": [0, 0, 4, 4], "pivot": [0.5, 0.5]}}})";
    std::ofstream(dir / "table" / "String_Kelvand.json") << R"({"Datas": []})";
    engine::SpriteLibrary::Reset();
    ASSERT_TRUE(engine::SpriteLibrary::LoadFolder((dir / "atlas").string()));
    DataXls::SetDataFolder(dir.string());
    // Set before the manager is created, since the manager picks its language from this code.
    LocalizationManager::systemCountryCode = "JP";
    {
        engine::ManualClock clock{0};
        engine::World world{clock};
        engine::Object::Create("Texts")->AddComponent<LocalizationManager>();
        auto make = [](const char* sprite) {
            engine::Object* o = engine::Object::Create(sprite);
            auto* s = o->AddComponent<engine::UISprite>();
            s->SetSprite(sprite);
            o->AddComponent<LocalizedSprite>()->fit = true;
            return s;
        };
        engine::UISprite* banner = make("banner");
        engine::UISprite* badge = make("badge");
        world.Frame(1.0 / 60);
        world.Frame(1.0 / 60);
        EXPECT_EQ(banner->SpriteName(), "banner_JP");
        EXPECT_EQ(badge->SpriteName(), "badge");
    }
    // The inner block has destroyed the world by now, so the static state is reset with no
    // component left to use it.
    LocalizationManager::systemCountryCode = "US";
    engine::SpriteLibrary::Reset();
    DataXls::Reset();
    fs::remove_all(dir);
}

}  // namespace
