#pragma once

#include <array>
#include <string>

#include "avatar/animation/BaseAvatarAnimations.h"

namespace Engine {
class GameObject;
}

namespace Quorvel {

enum class ActorAvatarAnimationsState { Default = 0, Results = 1, Ingame = 2 };

/// The animations of a game actor's body. Only the actors who sing with a microphone (their object's name holds one
/// of `validNames`) switch controllers outside a song; the microphone shows in songs and on the results, except
/// behind a dialogue pop-up. Main thread only.
class ActorAvatarAnimations : public BaseAvatarAnimations<ActorAvatarAnimationsState> {
public:
    using State = ActorAvatarAnimationsState;

    static void Describe(Engine::TypeBuilder<ActorAvatarAnimations>& type);

    void UpdateAnimator() override;
    void SetIngameController(Engine::RuntimeAnimatorController* controller) override;

    /// The component's object name contains one of `validNames`.
    bool IsNameValid() const;

    Engine::Ref<Engine::RuntimeAnimatorController> ingameController;
    Engine::Ref<Engine::RuntimeAnimatorController> defaultController;
    Engine::Ref<Engine::GameObject> microphone;  // optional
    std::array<std::string, 3> validNames = {"Marisol", "Teodor", "Amaya"};

protected:
    void OnStateChange(State state) override;

private:
    void ShowMicrophone(bool show);
    void Apply(Engine::RuntimeAnimatorController* controller);
};

}  // namespace Quorvel
