/*
 * Renders the kit's showcase page offscreen once per language, saves a picture of each, and taps
 * its buy button through the host's pointer input. The atlases and the font are loaded once and
 * serve every language, while the clock, world and UI are built anew for each. Missing sprites and
 * glyphs add up over the whole loop and are checked after it, so the shared libraries may be reset
 * only once those checks are done.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/sprite_library.h"
#include "platform/graphics/text.h"
#include "platform/host/host.h"
#include "platform/graphics/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/kit_showcase.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/ui_root.h"

namespace engine {
namespace {

// Root of the game content: the environment variable if set, otherwise a folder relative to the
// working directory.
std::string Content() {
    const char* c = std::getenv("KELVAND_CONTENT");
    return c ? c : "content";
}

/// A folder holding only the atlases that hold the showcase's sprites, so the test loads a few pictures, not all.
std::filesystem::path ShowcaseAtlases() {
    std::vector<std::string_view> wanted(std::begin(kit_sprites::kAll), std::end(kit_sprites::kAll));
    // Generic because the name lists may be arrays of different sizes, and so of different types.
    auto add = [&](const auto& names) { wanted.insert(wanted.end(), std::begin(names), std::end(names)); };
    add(kit_sprites::kCurrencyIcons);
    add(kit_sprites::kGradeFrames);
    add(kit_sprites::kShowcasePictures);
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("kelvand_showcase_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (auto& entry : std::filesystem::directory_iterator(Content() + "/atlas")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The name is searched for with its quotes, so a short name does not match inside a longer
        // one: "icon" is not found in "icon_gold".
        bool needed = false;
        for (std::string_view name : wanted)
            needed = needed || text.find("\"" + std::string(name) + "\"") != text.npos;
        if (!needed) continue;
        for (const char* ext : {".json", ".png"}) {
            // A relative link target is resolved from the link's own folder, and the content path
            // may be relative, so the target has to be made absolute.
            auto from = std::filesystem::absolute(entry.path()).replace_extension(ext);
            std::filesystem::create_symlink(from, dir / from.filename());
        }
    }
    return dir;
}

/// Draws the showcase offscreen in each language and writes kit_<language>.png beside the test binary's working
/// folder; fails on any sprite or glyph the kit asked for and did not get.
TEST(KitShowcase, DrawsEveryWidgetInEveryLanguageWithNothingMissing) {
    HostOptions options;
    options.offscreen = true;
    options.width = 640;
    options.height = 1138;
    Host host(options);
    std::filesystem::path atlases = ShowcaseAtlases();
    ASSERT_TRUE(SpriteLibrary::LoadFolder(atlases.string()));
    ASSERT_TRUE(Text::LoadFont(Content() + "/font/NotoSansCJK-Regular.ttc"));
    for (std::string_view name : kit_sprites::kAll)
        EXPECT_NE(SpriteLibrary::Find(name), nullptr) << name;

    for (const kit::ShowcaseTexts& texts : kit::ShowcaseLanguages()) {
        ManualClock clock{0};
        World world{clock};
        Text::SetFace(texts.face);
        UIRoot* root = UIRoot::Create("UI");
        kit::BuildShowcase(&root->GetObject(), texts);
        for (int i = 0; i < 3; ++i)
            host.RunFrame(1.0 / 60);
        std::string path = "kit_" + std::string(texts.language) + ".png";
        EXPECT_TRUE(host.SaveScreenshot(path)) << path;
        // Guards against a picture that saves correctly but is nearly empty.
        EXPECT_GT(root->WidgetsDrawn(), 150) << texts.language;

        // A tap through the real window and camera reaches the button under it.
        int bought = 0;
        Object* buy = root->GetObject().Find("Showcase/Buy");
        buy->GetComponent<Button>()->onClick.Add([&] { ++bought; });
        // Turns the button's world position into window coordinates, so the tap has to find its
        // way back through the camera.
        glm::vec2 at = root->camera->WorldToScreen(glm::vec2(buy->WorldPosition()));
        host.InjectPointer({PointerEvent::Kind::Down, at});
        // A frame runs between press and release, so the two are handled in separate frames.
        host.RunFrame(1.0 / 60);
        host.InjectPointer({PointerEvent::Kind::Up, at});
        host.RunFrame(1.0 / 60);
        EXPECT_EQ(bought, 1) << texts.language;
        GraphicsSystem::Reset();
    }
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(SpriteLibrary::Missing().empty()) << SpriteLibrary::Missing().front();
    EXPECT_TRUE(Text::MissingGlyphs().empty()) << static_cast<uint32_t>(Text::MissingGlyphs().front());
    Text::Reset();
    SpriteLibrary::Reset();
    // Removes the links themselves, not the atlas files they point to.
    std::filesystem::remove_all(atlases);
}

}  // namespace
}  // namespace engine
