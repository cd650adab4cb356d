/*
 * Opens the gallery's keyboard scene and works the keyboard by handing its keys to
 * OnButtonPressed, then checks the output, the labels and the reported texts. Open has to come
 * first in a test, since it fills m_Keyboard, which the lookup helpers use, and subscribes the two
 * lists that record what enter and each change report. Other tests cover selection with its
 * scrolling, input block and navigation, the removal of the keys, and the hints of the 2024
 * edition.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/keyboard/UIKeyboard.h"
#include "game/keyboard/UIKeyboardLetterDisplay.h"
#include "game/keyboard/UIKeyboardSymbolDisplay.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/ui/UIManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// The gallery's keyboard: 27 letters (the last "é") six to a line, and shift, space, "-", 1, backspace and enter.
class UIKeyboardTest : public Testing::EngineFixture {
protected:
    UIKeyboard& Open(Engine::Edition edition = Engine::Edition::ZR2025) {
        // Set before the scene is opened, so that the keyboard is built and started under the
        // wanted edition.
        Engine::SetActiveEdition(edition);
        OpenGalleryScene("widgets/Keyboard");
        m_Keyboard = Get<UIKeyboard>("Keyboard");
        // Subscribed after the scene has opened, so the lists hold only what is reported from here
        // on.
        m_Keyboard->OnEnterPressed.Subscribe(nullptr, [this](const std::string& text) { entered.push_back(text); });
        m_Keyboard->OnOutputChanged.Subscribe(nullptr, [this](const std::string& text) { changes.push_back(text); });
        return *m_Keyboard;
    }

    // Looks a key up by its value, which stays small while the label may show a capital: the key
    // "a" can be labelled "A". The pointer is of no use once the keyboard has been cleared.
    BaseUIKeyboardButton* Letter(const std::string& value) {
        for (const auto& key : m_Keyboard->LetterDisplays()) {
            if (key->Value() == value) {
                return key.Get();
            }
        }
        // Stops the test with the name of the key, instead of handing a null pointer to
        // OnButtonPressed.
        throw std::invalid_argument("no letter " + value);
    }

    BaseUIKeyboardButton* Symbol(const std::string& value) {
        for (const auto& key : m_Keyboard->SymbolDisplays()) {
            if (key->Value() == value) {
                return key.Get();
            }
        }
        throw std::invalid_argument("no symbol " + value);
    }

    /// Presses each key of the text; "^" is shift, " " space, "<" backspace and "\n" enter.
    void Press(const std::string& keys) {
        // Goes byte by byte, so only one-byte characters work. The bytes of "é" would be looked up
        // one at a time and throw.
        for (const char key : keys) {
            const std::string value(1, key);
            if (key == '^') {
                m_Keyboard->OnButtonPressed(Symbol("shift"));
            } else if (key == ' ') {
                m_Keyboard->OnButtonPressed(Symbol("space"));
            } else if (key == '<') {
                m_Keyboard->OnButtonPressed(Symbol("backspace"));
            } else if (key == '\n') {
                m_Keyboard->OnButtonPressed(Symbol("enter"));
            } else if (key >= '0' && key <= '9') {
                m_Keyboard->OnButtonPressed(Symbol(value));
            } else {
                // Everything else is taken for a letter. "-" is in the symbol list, so passing it
                // to Press throws.
                m_Keyboard->OnButtonPressed(Letter(value));
            }
        }
    }

    std::string LetterLabel(const std::string& value) { return Letter(value)->LabelText()->GetText(); }

    Engine::Ref<UIKeyboard> m_Keyboard;
    std::vector<std::string> entered;
    std::vector<std::string> changes;
};

TEST_F(UIKeyboardTest, BuildsItsKeysFromTheListsAndTypesWithCaps) {
    UIKeyboard& keyboard = Open();
    ASSERT_EQ(keyboard.LetterDisplays().size(), 27u);
    ASSERT_EQ(keyboard.SymbolDisplays().size(), 6u);
    EXPECT_TRUE(dynamic_cast<UIKeyboardLetterDisplay*>(Symbol("-"))) << "one character is a letter key";
    EXPECT_TRUE(dynamic_cast<UIKeyboardLetterDisplay*>(Letter("é"))) << "counted in UTF-16 units, not bytes";
    EXPECT_TRUE(dynamic_cast<UIKeyboardSymbolDisplay*>(Symbol("space")));

    // First caps: a capital on an empty output, small letters after it; shift inverts the next letter only.
    EXPECT_EQ(LetterLabel("a"), "A");
    EXPECT_TRUE(IsShown("Placeholder"));
    // "a" becomes a capital as the first character, "b" is small, shift raises "c" alone, and "d"
    // after the digit is small again.
    Press("ab^c1d");
    EXPECT_EQ(keyboard.Output(), "AbC1d");
    EXPECT_EQ(LetterLabel("a"), "a");
    EXPECT_FALSE(IsShown("Placeholder"));
    EXPECT_EQ(Label("Typed"), "AbC1d");
    // One backspace for each of the five characters, which brings back the state of a fresh
    // keyboard.
    Press("<<<<<");
    EXPECT_EQ(keyboard.Output(), "");
    EXPECT_EQ(LetterLabel("a"), "A") << "capitals again once emptied";
    EXPECT_TRUE(IsShown("Placeholder"));
}

TEST_F(UIKeyboardTest, RefusesPastTheLimitAndValidatesWithoutTrailingSpaces) {
    UIKeyboard& keyboard = Open();
    Press(" ");
    EXPECT_EQ(keyboard.Output(), "") << "no space first";
    // Typing and deleting a letter first shows that enter goes by the current output and not by
    // whether something was ever typed.
    Press("a<\n");
    EXPECT_TRUE(entered.empty()) << "enter is refused while empty";
    EXPECT_FALSE(Symbol("enter")->KeyButton()->Interactable());

    // The output is "Ab " when enter is pressed. Enter cuts the space from the output itself, not
    // only from the text it reports.
    Press("ab \n");
    EXPECT_EQ(entered, (std::vector<std::string>{"Ab"}));
    EXPECT_EQ(keyboard.Output(), "Ab");
    EXPECT_EQ(changes.back(), "Ab") << "reported without the space";
    EXPECT_EQ(Label("Result"), "Saved: Ab");

    // Typing goes on after the saved "Ab": 2 characters plus the 12 from "c" to "n" would make 14,
    // so "n" is refused.
    Press("cdefghijklmn");
    EXPECT_EQ(keyboard.Output(), "Abcdefghijklm") << "13 characters at most";
}

TEST_F(UIKeyboardTest, DeletesWholeCharactersOfAGivenName) {
    UIKeyboard& keyboard = Open();
    keyboard.SetDefaultOutput(std::string("Zoé"));
    // No value leaves the output as it is and reports nothing, which is why "Zoé" appears only
    // once in the changes below.
    keyboard.SetDefaultOutput(std::nullopt);
    EXPECT_EQ(keyboard.Output(), "Zoé");
    // The last letter takes more than one byte in UTF-8; cutting a single byte would leave a
    // broken character.
    Press("<");
    EXPECT_EQ(keyboard.Output(), "Zo");
    // Two characters are left for three presses. The third finds the output empty and reports no
    // change, so the list ends with a single empty text.
    Press("<<<");
    EXPECT_EQ(keyboard.Output(), "");
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoé", "Zo", "Z", ""}));
}

TEST_F(UIKeyboardTest, EnterOnAnEmptyOutputCanReportThePlaceholder) {
    UIKeyboard& keyboard = Open();
    // Both switches are needed: the first lets enter through on an empty output, the second puts
    // the placeholder in its report.
    keyboard.disableEnterIfEmpty = false;
    keyboard.sendPlaceholderIfEmpty = true;
    Press("\n");
    EXPECT_EQ(changes, (std::vector<std::string>{"Your name"}));
    // The placeholder goes out as a changed output only; the enter event itself still carries the
    // empty text.
    EXPECT_EQ(entered, (std::vector<std::string>{""}));

    Press("a<");
    // Drops the reports of typing and deleting, so that only what enter sends is left to check.
    changes.clear();
    Press("\n");
    EXPECT_TRUE(changes.empty()) << "only until something was typed";
}

TEST_F(UIKeyboardTest, SelectingAKeyScrollsItIntoViewAndHoldsInputUntilThen) {
    std::vector<std::string> blocks;
    UIKeyboard& keyboard = Open();
    // Takes the place of an input layer and writes down each request with its reason, "+" for
    // block and "-" for release.
    LayerHooks::SetBlockInput(Engine::Edition::ZR2025, m_Keyboard.Get(), [&blocks](bool block, const std::string& why) {
        blocks.push_back((block ? "+" : "-") + why);
    });
    // Two lines of letters in view, so that the last line lies below it.
    Get<Engine::LayoutElement>("Letters")->SetMinHeight(330);
    Get<Engine::LayoutElement>("Letters")->SetPreferredHeight(330);
    Step();
    // 27 letters at six to a line make five lines, so this key starts out below the visible part.
    BaseUIKeyboardButton* last = Letter("é");
    const Engine::RectTransform* viewport = Engine::RectTransform::Of(Find("Letters/Viewport").Get());
    // Corner 0 gives the lower edge and corner 2 the upper one, both in world space. Half a unit
    // of slack absorbs rounding at the end of the scroll.
    const auto inView = [&] {
        const auto corners = Engine::RectTransform::Of(last)->WorldCorners();
        const auto view = viewport->WorldCorners();
        return corners[0].y >= view[0].y - 0.5f && corners[2].y <= view[2].y + 0.5f;
    };
    EXPECT_FALSE(inView());

    // Goes through the event system, not the keyboard, to check that the keyboard notices a
    // selection made from outside.
    Engine::EventSystem::Current()->SetSelectedGameObject(last->GetGameObject());
    EXPECT_TRUE(keyboard.Selected());
    EXPECT_TRUE(keyboard.KeySelectedThisFrame());
    EXPECT_EQ(keyboard.SelectedButton().Get(), last);
    // The second entry is the release at the end of the scroll. The checks below need it, as the
    // key is only sure to be in view by then.
    ASSERT_TRUE(WaitUntil([&] { return blocks.size() == 2; }, 3.0));
    EXPECT_TRUE(inView());
    EXPECT_EQ(blocks, (std::vector<std::string>{"+OnSelectButton - UIKeyboard", "-OnScrollEnded - UIKeyboard"}));
    EXPECT_FALSE(keyboard.KeySelectedThisFrame());

    // The row wraps: from the last letter right is the first, and from the first left the last.
    EXPECT_EQ(last->KeyButton()->GetNavigation().right.Get(), Letter("a")->KeyButton());
    EXPECT_EQ(Letter("a")->KeyButton()->GetNavigation().left.Get(), last->KeyButton());
    EXPECT_EQ(Letter("a")->KeyButton()->GetNavigation().right.Get(), Letter("b")->KeyButton());
    EXPECT_EQ(Letter("a")->KeyButton()->GetNavigation().down.Get(), Letter("h")->KeyButton()) << "the grid below";
}

TEST_F(UIKeyboardTest, AnUnknownWordKeyIsAnErrorAndClearRemovesTheKeys) {
    UIKeyboard& keyboard = Open();
    // The key keeps its place in the list but now has a word the keyboard doesn't know, so from
    // here on it is found as "tab".
    Symbol("space")->SetValue("tab");
    // Announced ahead of the press that causes the error.
    ExpectError("Symbol not recognized");
    keyboard.OnButtonPressed(Symbol("tab"));
    EXPECT_EQ(keyboard.Output(), "");

    int cleared = 0;
    keyboard.OnClear.Subscribe(nullptr, [&cleared] { ++cleared; });
    // A reference that turns false once the object is destroyed, unlike a raw pointer, so it can
    // still be tested after Clear and a frame.
    const Engine::Ref<Engine::GameObject> key = Letter("q")->GetGameObject();
    keyboard.Clear();
    Step();
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(keyboard.LetterDisplays().empty());
    EXPECT_FALSE(key);
}

TEST_F(UIKeyboardTest, The2024HintsAreTermPairsOfTheLeftList) {
    UIKeyboard& keyboard = Open(Engine::Edition::ZR2024);
    // Created after Open has set the edition, so that it becomes the 2024 instance the keyboard
    // writes its hints to.
    const Engine::Ref<UIManager> manager = Engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    ASSERT_EQ(UIManager::Instance(Engine::Edition::ZR2024).Get(), manager.Get());
    // Stands for a hint of the screen itself, which the keyboard must neither move nor remove.
    manager->LeftTerms = {{"Helper/Back", 1}};
    keyboard.addDeleteShortcut = true;
    keyboard.deleteTerm = {"Helper/Erase", 3};
    keyboard.validateTerm = {"Helper/Save", 4};
    const auto keys = [&manager] {
        std::vector<std::string> listed;
        for (const UIManager::OrderedTerm& term : manager->LeftTerms) {
            listed.push_back(term.Key);
        }
        return listed;
    };

    // The scene has already started the keyboard, so it is restarted to list its hints with the
    // settings made above.
    keyboard.StopQv();
    keyboard.StartQv();
    EXPECT_EQ(keys(), (std::vector<std::string>{"Helper/Back", "Helper/Erase"}))
        << "the delete hint whatever the text, but no validating an empty one";
    Press("a");
    EXPECT_EQ(keys(), (std::vector<std::string>{"Helper/Back", "Helper/Erase", "Helper/Save"}));
    // Started again without a stop in between, which must find the hints already there.
    keyboard.StartQv();
    EXPECT_EQ(keys().size(), 3u) << "never listed twice";
    Press("<");
    EXPECT_EQ(keys(), (std::vector<std::string>{"Helper/Back", "Helper/Erase"}));
    Press("b");
    EXPECT_EQ(keys(), (std::vector<std::string>{"Helper/Back", "Helper/Erase", "Helper/Save"}));
    // Takes out the two hints of the keyboard and leaves the screen's own.
    keyboard.StopQv();
    EXPECT_EQ(keys(), (std::vector<std::string>{"Helper/Back"}));
}

TEST_F(UIKeyboardTest, The2024KeyboardTrimsItsReports) {
    UIKeyboard& keyboard = Open(Engine::Edition::ZR2024);
    // The switch is off, yet the report below comes without the space: in this edition the
    // trimming of reports doesn't depend on it.
    keyboard.trimSpaceAtTheEndOfOutput = false;
    Press("ab ");
    EXPECT_EQ(changes.back(), "Ab");
    keyboard.trimSpaceAtTheEndOfOutput = true;
    // Open changed the active edition, so it is set back at the end.
    Engine::SetActiveEdition(Engine::Edition::ZR2025);
}

}  // namespace
}  // namespace Quorvel
