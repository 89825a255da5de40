#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/sprite_library.h"
#include "platform/graphics/text.h"
#include "platform/host/host.h"
#include "platform/ui/kit_showcase.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/ui_root.h"

namespace engine {
namespace {

std::string Content() {
    const char* c = std::getenv("KELVAND_CONTENT");
    return c ? c : "content";
}

/// Draws the showcase offscreen in each language and writes kit_<language>.png beside the test binary's working
/// folder; fails on any sprite or glyph the kit asked for and did not get.
TEST(KitShowcase, DrawsEveryWidgetInEveryLanguageWithNothingMissing) {
    HostOptions options;
    options.offscreen = true;
    options.width = 640;
    options.height = 1138;
    Host host(options);
    ASSERT_TRUE(SpriteLibrary::LoadFolder(Content() + "/atlas"));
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
        EXPECT_GT(root->WidgetsDrawn(), 150) << texts.language;
        GraphicsSystem::Reset();
    }
    EXPECT_TRUE(SpriteLibrary::Missing().empty()) << SpriteLibrary::Missing().front();
    EXPECT_TRUE(Text::MissingGlyphs().empty()) << static_cast<uint32_t>(Text::MissingGlyphs().front());
    Text::Reset();
    SpriteLibrary::Reset();
}

}  // namespace
}  // namespace engine
