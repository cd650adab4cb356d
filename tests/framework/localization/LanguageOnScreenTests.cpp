/*
 * Draws a panel of translated buttons and reads back the element texts that the GUI recorded, so a
 * test can compare what a frame shows with the loaded language and the scene's missing-text mode.
 */
#include "engine/scene/Behaviour.h"
#include "engine/ui/debug/Gui.h"
#include "framework/debug/GUIHelper.h"
#include "framework/localization/Localization.h"
#include "tests/framework/data/DataTest.h"
#include "tests/support/engine/EngineFixture.h"

namespace ZADidaz {
namespace {

class TranslatedPanel : public Engine::Behaviour {
protected:
    void OnGUI() override {
        GUIHelper::TranslatedButton(1, "Settings");
        GUIHelper::TranslatedButton(2, "x");
    }
};

class LanguageOnScreenTest : public Testing::EngineFixture {
protected:
    static std::vector<std::string> DrawnTexts() {
        Step();
        PixelAt({0, 0});
        std::vector<std::string> texts;
        for (const Engine::Gui::Element& element : Engine::Gui::Elements()) {
            texts.push_back(element.Text);
        }
        return texts;
    }
};

TEST_F(LanguageOnScreenTest, ButtonsFollowTheLanguageAndTheApplicationsMissingTextMode) {
    LoadAssetsFromCommon();
    Build("MobileMain: {m_MissingText: DefaultString}")->AddComponent<TranslatedPanel>();
    // "Settings" has an English text, while "x" has no entry, so DefaultString wraps the id in a
    // visible notice.
    EXPECT_THAT(DrawnTexts(), testing::ElementsAre("Settings", "Missing TextId (x)"));

    Localization::LoadLanguage(Engine::SystemLanguage::French);
    // The panel is not rebuilt: its text has to come from a lookup made while drawing.
    EXPECT_THAT(DrawnTexts(), testing::Contains("Réglages"));
}

}  // namespace
}  // namespace ZADidaz
