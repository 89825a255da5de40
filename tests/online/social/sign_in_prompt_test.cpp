/*
 * Shows the real sign-in prompt in an offscreen host and presses its buttons through their click
 * events. The games service asks through the prompt it was given and reports each answer as a
 * status text. The first request is declined and the second accepted, in that order, so the test
 * also shows that a refusal does not stop the prompt from being asked again.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/text/localization_manager.h"
#include "online/social/sign_in_prompt.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/graphics/sprite_library.h"
#include "platform/graphics/text.h"
#include "platform/host/host.h"
#include "platform/net/local_server.h"
#include "platform/services/games_service.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_root.h"

namespace {

/// Draws the first sign-in's prompt (sign_in_prompt.png in the working folder) and answers it both ways.
TEST(SignInPrompt, AsksOnTheFirstSignInAndTheAnswerDecides) {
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
    engine::UIRoot* root = engine::UIRoot::Create("UI");
    ASSERT_TRUE(engine::Object::Create("Texts")->AddComponent<LocalizationManager>()->Load(content));
    testing_net::TempFolder folder;
    engine::GamesService games({folder.Path(), {"p1", "Smith", "t"}});
    games.SetPrompt(&online::SignInPrompt::Present);

    std::vector<std::string> answers;
    // Starts a sign-in and polls once, which brings the prompt up; the status comes later, from a
    // button.
    auto ask = [&] {
        games.Authenticate(true, [&](bool, const std::string& status) { answers.push_back(status); });
        games.Poll();
    };
    ask();
    for (int i = 0; i < 3; ++i)
        host.RunFrame(1.0 / 60);
    EXPECT_TRUE(host.SaveScreenshot("sign_in_prompt.png"));
    // Frames alone must not answer: the request stays open until a button is pressed.
    EXPECT_TRUE(answers.empty());
    root->GetObject().Find("SignInPrompt/Body/No")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(answers, std::vector<std::string>{"CANCELED"});
    EXPECT_FALSE(games.IsAuthenticated());
    // The answer comes within the click, but the prompt's object is looked for only after one more
    // frame.
    host.RunFrame(1.0 / 60);
    EXPECT_EQ(root->GetObject().Find("SignInPrompt"), nullptr);

    ask();
    root->GetObject().Find("SignInPrompt/Body/Yes")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(answers.back(), "SUCCESS");
    EXPECT_TRUE(games.IsAuthenticated());
}

}  // namespace
