/*
 * Checks which animator controller an actor takes and whether its microphone shows, given the
 * in-game and results flags, the actor's name and the layer on top. The fixture owns the two flags
 * and two controllers, and MakeActor wires them into each new actor. A test sets the manager and
 * the flags first, then makes the actor and calls UpdateAnimator, so the actor meets the finished
 * state from the start.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "avatar/renderer/zr2024/AvatarActor.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "game/screens/layers/zr2024/ScreenBehaviour.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

using Quorvel::DataAssets::Variables::BooleanOnChangeVariable;

class AvatarActor2024 : public Testing::EngineFixture {
protected:
    /// An actor named after a featured one or not, with or without a microphone, and a dialogue on top or not.
    Engine::Ref<AvatarActor> MakeActor(const std::string& name, bool microphone) {
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
        // The object stays inactive until its fields are filled, so whatever the actor does on
        // activation already finds its animator, flags and controllers.
        object->SetActive(false);
        auto actor = object->AddComponent<AvatarActor>(Engine::Edition::ZR2024);
        actor->animator = object->AddComponent<Engine::Animator>();
        actor->IsIngame = m_InGame;
        actor->IsResult = m_Results;
        actor->overrideControllerIngame = m_Singing;
        actor->DefaultController = m_Idle;
        if (microphone) {
            actor->Microphone = Engine::GameObject::Create("Microphone", object->GetTransform());
        }
        object->SetActive(true);
        return actor;
    }

    // Installs a new manager as the instance and gives it one layer, which is recognised by the
    // name of its game object.
    void ShowLayer(const std::string& name) {
        Engine::Ref<Engine::GameObject> managerObject = Engine::GameObject::Create("GameManager");
        auto manager = managerObject->AddComponent<GameManager>(Engine::Edition::ZR2024);
        GameManager::SetInstance(manager.Get());
        auto layer = Engine::GameObject::Create(name)->AddComponent<ScreenBehaviour>(Engine::Edition::ZR2024);
        manager->AddLayer(layer.Get(), false);
    }

    Engine::Ref<BooleanOnChangeVariable> m_InGame = Engine::Create<BooleanOnChangeVariable>();
    Engine::Ref<BooleanOnChangeVariable> m_Results = Engine::Create<BooleanOnChangeVariable>();
    Engine::Ref<Engine::AnimatorOverrideController> m_Singing = Engine::Create<Engine::AnimatorOverrideController>();
    Engine::Ref<Engine::AnimatorController> m_Idle = Engine::Create<Engine::AnimatorController>();
};

TEST_F(AvatarActor2024, ChoosesItsAnimationsAndMicrophoneByTheGamesState) {
    struct Case {
        const char* name;
        bool inGame;
        bool results;
        bool dialogue;
        bool microphoneShown;
        // A new actor starts without either controller, so singing and idle both false means that
        // UpdateAnimator assigned neither.
        bool singing;  // else idle, or unchanged when neither
        bool idle;
    };
    // The second and third rows differ only in the dialogue: with it on top of the results, the
    // microphone hides and the idle controller comes in. The Actor_Extra rows get no controller,
    // with the results flag or without it.
    const Case cases[] = {
        {"Actor_Nova", true, false, false, true, true, false},
        {"Actor_Nova", false, true, false, true, false, false},
        {"Actor_Nova", false, true, true, false, false, true},
        {"Actor_Extra", false, true, false, false, false, false},
        {"Actor_Jax", false, false, false, false, false, true},
        {"Actor_Extra", false, false, false, false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.name) + (test.inGame ? " singing" : "") + (test.results ? " results" : "") +
                     (test.dialogue ? " dialogue" : ""));
        if (test.dialogue) {
            ShowLayer("DialogueScreenPopUp");
        } else {
            // Drops the manager of an earlier row; otherwise the dialogue shown for the third row
            // would still be on top in the fourth.
            GameManager::SetInstance(nullptr);
        }
        m_InGame->SetValue(test.inGame);
        m_Results->SetValue(test.results);
        auto actor = MakeActor(test.name, true);
        actor->UpdateAnimator();
        EXPECT_EQ(actor->Microphone->ActiveSelf(), test.microphoneShown);
        // Comparing the match itself with the expected flag lets one line check both that the
        // controller is set and that it is not.
        EXPECT_EQ(actor->animator->Controller().Get() == m_Singing.Get(), test.singing);
        EXPECT_EQ(actor->animator->Controller().Get() == m_Idle.Get(), test.idle);

        // Without a microphone every branch runs the same.
        auto bare = MakeActor(test.name, false);
        bare->UpdateAnimator();
        EXPECT_EQ(bare->animator->Controller().Get() == m_Singing.Get(), test.singing);
    }
}

// The id reads 0 on a new actor, and the setter throws instead of storing a value.
TEST_F(AvatarActor2024, ItsIdCannotBeAssigned) {
    auto actor = MakeActor("Actor_Nova", false);
    EXPECT_EQ(actor->Id(), 0);
    EXPECT_THROW(actor->SetId(3), std::logic_error);
}

}  // namespace
}  // namespace Quorvel::ZR2024
