#pragma once
// A small world for the skill, artifact and rune screens: the economy fixture's tables, every currency, a few texts,
// the screen manager with its popup parent and the screens' templates. Buttons are pressed through their clicks.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "economy/economy_fixture.h"
#include "foundation/input/input_manager.h"
#include "foundation/popups/base_popup.h"
#include "foundation/popups/shared_popup_templates.h"
#include "foundation/text/localization_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/templates.h"
#include "platform/graphics/sprite_library.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "screens/artifact/tab_artifact.h"
#include "screens/rune/rune_templates.h"
#include "screens/skill/popup_skill_unlock.h"

namespace screen_test {

struct ScreenTest : economy_test::EconomyTest {
    InputManager* input = nullptr;
    UIManager* ui = nullptr;

    void SetUp() override {
        EconomyTest::SetUp();
        for (int t = 1; t <= kMoneyTypeCount; ++t)
            DataManager::inven.money.emplace(MoneyType(t), Money(MoneyType(t)));
    }
    void TearDown() override {
        EconomyTest::TearDown();
        engine::SpriteLibrary::Reset();  // the screens asked for art this test does not load
    }
    /// Writes the texts (US only), then makes the managers and registers the templates.
    void StartScreens(const std::map<int, std::string>& texts = {}) {
        WriteTextTable(texts);
        engine::Object::Create("Texts")->AddComponent<LocalizationManager>();
        input = engine::Object::Create("Input")->AddComponent<InputManager>();
        ui = engine::Object::Create("UI")->AddComponent<UIManager>();
        ui->PopupParent = engine::Object::Create("Popups")->AddComponent<engine::Panel>()->GetRef<engine::Panel>();
        RegisterSharedPopupTemplates();
        RegisterSkillTemplates();
        RegisterArtifactTemplates();
        RegisterRuneTemplates();
        Frames(1);
    }
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(seconds);
            world.Frame(seconds);
        }
    }
    /// The open popup of a template, or null.
    template <class T>
    T* Open(const char* name) {
        for (engine::Object* o : ui->PopupParent->GetObject().Children())
            if (o->Name() == name && !o->Destroyed())
                if (auto* p = o->GetComponent<T>(); p && p->state != BasePopup::STATE::CLOSE) return p;
        return nullptr;
    }
    int Count(const char* name) {
        int n = 0;
        for (engine::Object* o : ui->PopupParent->GetObject().Children())
            n += o->Name() == name && !o->Destroyed();
        return n;
    }
    static void Click(engine::Object* o) {
        ASSERT_NE(o, nullptr);
        o->GetComponent<engine::Button>()->onClick.Invoke();
    }
    static std::string TextOf(engine::Object* root, std::string_view path) {
        engine::Object* o = root->Find(path);
        return o ? std::string(o->GetComponent<engine::Label>()->GetText()) : std::string("<missing>");
    }
    engine::BigInt Held(MoneyType t) { return DataManager::inven.GetMoney(t).Get(); }
};

}  // namespace screen_test
