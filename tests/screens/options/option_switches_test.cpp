/*
 * Tests that a language change relabels text already on screen and is still in force for a
 * LocalizationManager created later. The string table is written before a manager exists; labels
 * then get their text as frames run.
 */
#include "screens/options/option_switches.h"

#include <fstream>

#include "economy/economy_fixture.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/localized_text.h"
#include "platform/ui/label.h"

namespace {

struct LanguageSwitch : economy_test::EconomyTest {
    void SetUp() override {
        EconomyTest::SetUp();
        std::ofstream(dir / "table" / "String_Kelvand.json")
            << R"({"Datas": [{"ID": 100148, "KR": "옵션", "JP": "オプション", "US": "Options", "CN": "选项",
                              "TW": "選項"}]})";
    }
    void TearDown() override {
        // The code is static and outlives the test, so it is put back to keep later tests from
        // starting in Chinese.
        LocalizationManager::systemCountryCode = "US";
        EconomyTest::TearDown();
    }
};

TEST_F(LanguageSwitch, TheChosenLanguageRelabelsTheScreenAndOutlivesTheDevicesOwn) {
    LocalizationManager::systemCountryCode = "CN";
    auto* texts = engine::Object::Create("Texts")->AddComponent<LocalizationManager>();
    engine::Object* title = engine::Object::Create("Title");
    auto* label = title->AddComponent<engine::Label>();
    title->AddComponent<LocalizedText>()->textKey = Text_UI_Option;
    world.Frame(0.1);
    EXPECT_EQ(label->GetText(), "选项");

    // TW is the last language of the cycle, so the step after it wraps round to KR.
    EXPECT_EQ(options_language::Next("CN"), "TW");
    EXPECT_EQ(options_language::Next("TW"), "KR");
    options_language::Apply("JP");
    world.Frame(0.1);
    EXPECT_EQ(label->GetText(), "オプション");

    // The next start keeps the player's choice over the device's language.
    engine::Object::Destroy(&texts->GetObject());
    world.Frame(0.1);
    auto* later = engine::Object::Create("Texts")->AddComponent<LocalizationManager>();
    // The device still reports CN, so JP can only come from the stored choice.
    EXPECT_EQ(later->countryCode, "JP");
}

}  // namespace
