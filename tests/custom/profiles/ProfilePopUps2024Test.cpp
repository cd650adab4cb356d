/*
 * Runs the 2024 deletion questions and the focused profile display against a real screen stack and
 * input manager. The fixture builds those two first, and each pop-up then goes on an object of its
 * own. The questions are opened, answered and reopened, while their effect is read from the input
 * block, the layer count and a string that the close callbacks append to. The display is fed a
 * record and then null, and its child picture and label show the outcome.
 */
#include <gtest/gtest.h>

#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/profiles/zr2024/DeleteProfileLookPopUp.h"
#include "avatar/profiles/zr2024/DeleteProfilePopUp.h"
#include "avatar/profiles/zr2024/FocusedProfileDisplay.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "game/input/InputManager.h"
#include "game/screens/routines/BehaviourManager.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

/// The 2024 screen stack and input manager that the profile pop-ups block and free.
class ProfilePopUps2024Test : public Testing::EngineFixture {
protected:
    // m_Edition is declared first among the members, so the edition is already in force when this
    // body creates its objects.
    ProfilePopUps2024Test() {
        AllowErrors("[LayersChanged] No layer available");
        m_Manager = Engine::GameObject::Create("QvGameManager")->AddComponent<GameManager>();
        GameManager::SetInstance(m_Manager.Get());
        m_Manager->GetGameObject()->AddComponent<Quorvel::BehaviourManager>()->InitQv();
        m_Input = Engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
        m_Input->InitQv();
        m_Input->SetBlockInput(false, "Test");
    }

    template <class T>
    Engine::Ref<T> Make(const std::string& name) {
        // The canvas group goes on before T, so T can already find it on its object when it is
        // added.
        const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::CanvasGroup>();
        return object->AddComponent<T>();
    }

    Engine::EditionScope m_Edition{Engine::Edition::ZR2024};
    Engine::Ref<GameManager> m_Manager;
    Engine::Ref<InputManager> m_Input;
};

TEST_F(ProfilePopUps2024Test, TheDeletionQuestionsOpenOnceAndFreeInputWhenStartedAndClosed) {
    const auto profile = Make<DeleteProfilePopUp>("DeleteProfile");
    const auto look = Make<DeleteProfileLookPopUp>("DeleteLook");
    std::string answers;
    profile->OnPopUpClosed.Subscribe(nullptr, [&](bool validate) { answers += validate ? "delete " : "keep "; });
    look->OnPopUpClosed.Subscribe(nullptr, [&](bool validate) { answers += validate ? "drop " : "stay "; });
    ProfileSaveData guest(5, "Ivo", true);
    AvatarSavedData outfit(3);

    // Refusing first and accepting second also proves that a closed question can be opened again.
    for (const bool validate : {false, true}) {
        profile->Open(guest, nullptr);
        ASSERT_TRUE(profile->IsStarted());
        EXPECT_FALSE(m_Input->GetBlockInput()) << "the started question takes input";
        const std::size_t layers = m_Manager->Layers().size();
        profile->Open(guest, nullptr);
        EXPECT_EQ(m_Manager->Layers().size(), layers) << "an open question is not opened again";
        // Opening has already freed input, so the block is put back by hand; only then does the
        // check after Close prove that closing frees it.
        m_Input->SetBlockInput(true, "Test");
        profile->Close(validate, false);
        EXPECT_FALSE(profile->Opened());
        EXPECT_FALSE(m_Input->GetBlockInput()) << "closing frees input";

        look->Open(outfit);
        ASSERT_TRUE(look->IsStarted());
        EXPECT_FALSE(m_Input->GetBlockInput());
        m_Input->SetBlockInput(true, "Test");
        look->Close(validate, false);
        EXPECT_FALSE(look->Opened());
        EXPECT_FALSE(m_Input->GetBlockInput());
    }
    // One word per close, in call order: the first pass adds "keep stay ", the second "delete drop
    // ". A callback raised twice would lengthen the string.
    EXPECT_EQ(answers, "keep stay delete drop ");
}

TEST_F(ProfilePopUps2024Test, TheFocusedDisplayShowsTheProfilesNameAndSelectedLook) {
    const Engine::Ref<Engine::GameObject> root = Build(R"(name: Focus
ZR2024.Quorvel.FocusedProfileDisplay: {image: ./Picture:RawImage, profileName: ./Name:Text}
children:
  - {name: Picture, RawImage: {}}
  - {name: Name, Text: {}}
)");
    const auto display = root->GetComponent<FocusedProfileDisplay>();
    auto record = std::make_shared<ProfileSaveData>(5, "Ivo", true);
    // The preview checks below go through the selected look, so a record without looks has to stop
    // the test here.
    ASSERT_FALSE(record->avatarSavedDatas.empty());
    display->SetProfile(record);
    const auto picture = root->GetTransform()->Find("Picture")->GetGameObject()->GetComponent<Engine::RawImage>();
    EXPECT_EQ(Label("Focus/Name"), "Ivo");
    ASSERT_TRUE(display->Preview);
    EXPECT_EQ(picture->GetTexture().Get(), static_cast<Engine::Texture*>(display->Preview.Get()));
    // Addresses are compared: the display must point at the look's own preview, not at a copy.
    EXPECT_EQ(display->Preview.Get(), &record->SelectedAvatarSaved()->GetAvatarPreview());

    // A null record is valid input and must clear both the name and the picture left by the
    // previous one.
    display->SetProfile(nullptr);
    EXPECT_EQ(Label("Focus/Name"), "");
    EXPECT_EQ(picture->GetTexture(), nullptr);
    display->Show(false);
    EXPECT_FALSE(root->ActiveSelf());
}

}  // namespace
}  // namespace Quorvel::ZR2024
