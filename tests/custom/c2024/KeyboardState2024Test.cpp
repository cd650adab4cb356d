/*
 * Covers two ways of entering a name: the rename state over the on-screen keyboard, and the input
 * field that logs its text. The state is wired by hand to the gallery's keyboard and to fresh
 * boolean variables, which the test sets or reads in place of the surrounding screens. Keys are
 * pressed through the keyboard's own handler, so a name takes the path from key to output to
 * profile.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "avatar/customization/zr2024/CustomizationKeyboardState.h"
#include "avatar/customization/zr2024/NameInputField.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "game/keyboard/UIKeyboard.h"
#include "game/keyboard/UIKeyboardLetterDisplay.h"
#include "game/keyboard/UIKeyboardSymbolDisplay.h"
#include "game/save/zr2024/SharedRecords.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

using BoolVariable = Quorvel::DataAssets::Variables::BooleanVariable;

/// The rename sub-screen over the gallery's on-screen keyboard.
class KeyboardState2024 : public Testing::EngineFixture {
protected:
    KeyboardState2024() {
        Engine::SetActiveEdition(Engine::Edition::ZR2024);
        OpenGalleryScene("widgets/Keyboard");
        m_Keyboard = Get<UIKeyboard>("Keyboard");
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("KeyboardState");
        m_State = object->AddComponent<CustomizationKeyboardState>();
        // The keyboard, the variables and the profile are all in place before InitQv runs.
        m_State->keyboard = m_Keyboard;
        m_State->toKeyboard = Engine::DataAsset::CreateInstance<BoolVariable>();
        m_State->toCategories = Engine::DataAsset::CreateInstance<BoolVariable>();
        m_State->IsAvatarModified = Engine::DataAsset::CreateInstance<BoolVariable>();
        m_State->SetProfile(m_Profile);
        m_State->InitQv();
    }

    // Letters are searched before symbols, so a value found in both gives the letter key. An
    // unknown value throws with its name instead of handing a null key to the keyboard.
    BaseUIKeyboardButton* Key(const std::string& value) {
        for (const auto& key : m_Keyboard->LetterDisplays()) {
            if (key->Value() == value) {
                return key.Get();
            }
        }
        for (const auto& key : m_Keyboard->SymbolDisplays()) {
            if (key->Value() == value) {
                return key.Get();
            }
        }
        throw std::invalid_argument("no key " + value);
    }

    // Raises the flag that asks for this screen, then runs the two start steps in order; the test
    // expects the flag to be lowered again afterwards. Within this class it hides the fixture's
    // Enter that takes a field and a text.
    void Enter() {
        m_State->toKeyboard->SetValue(true);
        m_State->PreStartQv();
        m_State->StartQv();
    }

    // Shared with the state, so the test can see the rename on its own pointer.
    std::shared_ptr<ProfileSaveData> m_Profile = std::make_shared<ProfileSaveData>(2, "Alex", true);
    Engine::Ref<UIKeyboard> m_Keyboard;
    Engine::Ref<CustomizationKeyboardState> m_State;
};

TEST_F(KeyboardState2024, TypingANameRenamesTheWorkingCopyAndReturnsToTheCategories) {
    Enter();
    EXPECT_FALSE(m_State->toKeyboard->Value());
    EXPECT_EQ(m_Keyboard->Placeholder(), "Alex");
    for (const char* key : {"z", "i", "g", "g", "y"}) {
        m_Keyboard->OnButtonPressed(Key(key));
    }
    // Read back from the keyboard, so the comparison holds whatever case it gives the letters.
    const std::string typed = m_Keyboard->Output();
    ASSERT_FALSE(typed.empty());
    m_Keyboard->OnButtonPressed(Key("enter"));
    EXPECT_EQ(m_Profile->name, typed);
    EXPECT_EQ(m_Keyboard->Placeholder(), typed);
    EXPECT_TRUE(m_State->IsAvatarModified->Value());
    EXPECT_TRUE(m_State->toCategories->Value());

    // Once stopped, the keyboard no longer renames.
    m_State->StopQv();
    // The rename had set this to true, so it is cleared first; otherwise the last check could not
    // tell whether the stopped state had reacted.
    m_State->toCategories->SetValue(false);
    m_Keyboard->OnEnterPressed.Raise("Other");
    EXPECT_EQ(m_Profile->name, typed);
    EXPECT_FALSE(m_State->toCategories->Value());
}

using NameInputField2024 = Testing::EngineFixture;

TEST_F(NameInputField2024, LogsWhatWasEnteredAtTheEndOfEachEdit) {
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    // Puts the component on an object extended from the kit's input field and assigns no field
    // itself, so the check below shows that it found one.
    const Engine::Ref<Engine::GameObject> field = Build(R"(name: Name
extends: Kit/InputField
ZR2024.NameInputField: {}
)");
    ASSERT_TRUE(field->GetComponent<NameInputField>()->mainInputField) << "it finds the field beside it";
    Enter("Name", "Ada");
    EXPECT_TRUE(Logged("Text has been entered : Ada"));
    Enter("Name", "");
    EXPECT_TRUE(Logged("Main Input Empty"));
}

}  // namespace
}  // namespace Quorvel::ZR2024
