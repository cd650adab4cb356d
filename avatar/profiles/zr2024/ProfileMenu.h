#pragma once

#include "game/binding/variables/Families.h"
#include "game/screens/machine/MachineStateScreen.h"

namespace Quorvel::ZR2024 {

/// The 2024 profiles screen: a state-graph screen whose states are the profiles list, the name keyboard and the
/// looks list, moved on by shared boolean variables. It opens on the profiles list, or runs its tutorial first, and
/// writes the save when it stops. Main thread only.
class ProfileMenu : public MachineStateScreen {
public:
    static void Describe(Engine::TypeBuilder<ProfileMenu>& type);

    /// The first call keeps the screen from opening on the looks while no profile is being customised.
    void PreAwake(int callCount) override;
    void StartScene() override;
    void StopScene() override;

    bool FromTutorial() const { return _fromTutorial; }

    /// The state of the profiles list, where the screen comes back to after its tutorial.
    Engine::Ref<MSState> profilesState;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toLooks;

private:
    bool _fromTutorial = false;
};

}  // namespace Quorvel::ZR2024
