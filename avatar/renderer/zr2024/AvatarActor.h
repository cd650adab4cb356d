#pragma once

#include <string>
#include <vector>

#include "avatar/renderer/zr2024/Avatar.h"
#include "game/binding/variables/Families.h"
#include "game/binding/variables/GameFamilies.h"

namespace Engine {
class RuntimeAnimatorController;
}  // namespace Engine

namespace Quorvel::ZR2024 {

/// The fixed body of one of the game's featured actors. It only switches its animations and its microphone with the
/// game's state (`UpdateAnimator`); it has no look to build. Main thread only.
class AvatarActor : public Avatar {
public:
    static void Describe(Engine::TypeBuilder<AvatarActor>& type);

    /// The actor's `Id`; 0 without an actor.
    std::int32_t Id() const override;
    /// Not supported: always throws `std::logic_error`.
    void SetId(std::int32_t value) override;
    void Release() override {}
    void UpdateAnimator() override;

    Engine::Ref<DataAssets::Variables::ActorVariable> ActorVar;
    Engine::Ref<Engine::GameObject> Microphone;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanOnChangeVariable> IsIngame;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanOnChangeVariable> IsResult;
    Engine::Ref<Engine::RuntimeAnimatorController> DefaultController;
    /// Fragments of the featured actors' object names, which keep their microphone during the results.
    std::vector<std::string> featuredActorNames = {"Nova", "Jax", "Lumi"};

private:
    bool IsFeaturedActor() const;
    void ShowMicrophone(bool show);
};

}  // namespace Quorvel::ZR2024
