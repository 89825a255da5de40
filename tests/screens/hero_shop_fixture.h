#pragma once
// The economy's small world with the interface a screen needs: the input and screen managers, the popup parent,
// every currency, and the shared and the screens' own templates.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "economy/economy_fixture.h"
#include "foundation/input/input_manager.h"
#include "foundation/popups/base_popup.h"
#include "foundation/popups/shared_popup_templates.h"
#include "foundation/ui/ui_manager.h"
#include "platform/animation/skeleton_library.h"
#include "platform/core/object.h"
#include "platform/graphics/sprite_library.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "screens/character/character_templates.h"
#include "screens/shop/shop_templates.h"

namespace screens_test {

struct ScreenTest : economy_test::EconomyTest {
    InputManager* input = nullptr;
    UIManager* ui = nullptr;

    void SetUp() override {
        EconomyTest::SetUp();
        for (int t = 1; t <= kMoneyTypeCount; ++t)
            DataManager::inven.money.emplace(MoneyType(t), Money(MoneyType(t)));
        input = engine::Object::Create("Input")->AddComponent<InputManager>();
        ui = engine::Object::Create("UI")->AddComponent<UIManager>();
        ui->PopupParent = engine::Object::Create("Popups")->AddComponent<engine::Panel>()->GetRef<engine::Panel>();
        RegisterSharedPopupTemplates();
        RegisterCharacterTemplates();
        RegisterShopTemplates();
        if (const char* content = std::getenv("KELVAND_CONTENT"))
            engine::SkeletonLibrary::SetFolder(std::string(content) + "/skeleton");
    }
    void TearDown() override {
        EconomyTest::TearDown();
        engine::SkeletonLibrary::Reset();
        engine::SpriteLibrary::Reset();  // the templates asked for art these tests do not load
    }
    /// The hero's two forms (the squire evolves into the champion at level 60 for 800 medals) and the spirit's, with
    /// looks the built rigs have.
    void WriteCharacters() {
        using economy_test::Row;
        WriteTable("Character",
                   {Row(13, {{0, "1"},
                             {1, "1"},
                             {4, "1"},
                             {5, "60"},
                             {6, "1"},
                             {7, "5"},
                             {8, "800"},
                             {9, "2"},
                             {10, "hero_squire"},
                             {11, "f"},
                             {12, "s"}}),
                    Row(13, {{0, "2"}, {1, "1"}, {4, "1"}, {5, "200"}, {10, "hero_champion"}, {11, "f"}, {12, "s"}}),
                    Row(13, {{0, "3"}, {1, "2"}, {4, "1"}, {5, "60"}, {10, "spirit_wisp"}, {11, "f"}, {12, "s"}}),
                    Row(13, {{0, "4"}, {1, "2"}, {4, "1"}, {5, "200"}, {10, "spirit_seraph"}, {11, "f"}, {12, "s"}})});
    }
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(seconds);
            world.Frame(seconds);
        }
    }
    /// The open popup of that template; null when none is open.
    template <class T>
    T* Open(const char* name) {
        for (engine::Object* o : ui->PopupParent->GetObject().Children())
            if (o->Name() == name && !o->Destroyed())
                if (auto* p = o->GetComponent<T>(); p && p->state != BasePopup::STATE::CLOSE) return p;
        return nullptr;
    }
    int CountOpen(const char* name) {
        int n = 0;
        for (engine::Object* o : ui->PopupParent->GetObject().Children())
            n += o->Name() == name && !o->Destroyed();
        return n;
    }
    static void Click(engine::Object* root, std::string_view path) {
        engine::Object* o = root->Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<engine::Button>()->onClick.Invoke();
    }
    static std::string TextAt(engine::Object* root, std::string_view path) {
        engine::Object* o = root->Find(path);
        return o ? o->GetComponent<engine::Label>()->GetText() : std::string("<missing ") + std::string(path) + ">";
    }
};

}  // namespace screens_test
