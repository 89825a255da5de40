/*
 * Runs an AdCard from load to close on an offscreen host with the built atlas and font. The test
 * loads and shows an ad through AdService, places the card under a UI root, plays 1.5 seconds and
 * reads the countdown label from the object tree. Pressing the close button must raise onClosed
 * without onEarned, and the card must be gone a frame later.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "online/ads/ad_card.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/graphics/sprite_library.h"
#include "platform/graphics/text.h"
#include "platform/host/host.h"
#include "platform/services/ad_service.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_root.h"

namespace {

/// Draws the card of a playing video (ad_card.png in the working folder), then closes it through its button.
TEST(AdCard, CountsDownAndItsCloseButtonEndsTheVideoEarly) {
    const char* content = std::getenv("KELVAND_CONTENT");
    if (!content) GTEST_SKIP() << "needs the built content";
    engine::HostOptions options;
    options.offscreen = true;
    options.width = 640;
    options.height = 1138;
    engine::Host host(options);
    ASSERT_TRUE(engine::SpriteLibrary::LoadFolder(std::string(content) + "/atlas"));
    ASSERT_TRUE(engine::Text::LoadFont(std::string(content) + "/font/NotoSansCJK-Regular.ttc"));
    engine::ManualClock clock{0};
    engine::World world{clock};
    engine::AdService service;
    auto ad = service.Load("unit");
    service.Poll(0);
    bool closed = false, earned = false;
    ad->onClosed.Add([&] { closed = true; });
    ad->onEarned.Add([&] { earned = true; });
    service.Show(ad);
    engine::UIRoot* root = engine::UIRoot::Create("UI");
    AdCard::Show(&root->GetObject(), ad, "Video Reward");
    service.Poll(1.5);
    for (int i = 0; i < 3; ++i)
        host.RunFrame(1.0 / 60);
    EXPECT_TRUE(host.SaveScreenshot("ad_card.png"));
    auto* label = root->GetObject().Find("AdCard/Body/Countdown/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Label>()->GetText(), "4");

    // A show run by AdManager holds the touch mask at NONE, so the close button has to bear that
    // same tag.
    engine::UIRoot::SetTouchMask(std::string("NONE"));
    auto* close = root->GetObject().Find("AdCard/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->tag, "NONE");
    // Calls the click handlers directly, with no touch involved, which is why the tag is checked
    // separately above.
    close->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(earned);
    host.RunFrame(1.0 / 60);
    EXPECT_EQ(root->GetObject().Find("AdCard"), nullptr);
    // The mask is static and would otherwise stay set for later tests in this process.
    engine::UIRoot::SetTouchMask(std::nullopt);
}

}  // namespace
