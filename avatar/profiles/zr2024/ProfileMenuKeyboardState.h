#pragma once

#include "engine/core/object/Ref.h"
#include "game/binding/variables/Families.h"
#include "game/screens/machine/MSSBehaviour.h"

namespace Quorvel {
class UIKeyboard;
}

namespace Quorvel::ZR2024 {

/// The on-screen keyboard of the profiles screen, for naming and renaming a profile. Its validated text reaches the
/// profiles list through the layout's bindings. Main thread only.
class ProfileMenuKeyboardState : public MSSBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ProfileMenuKeyboardState>& type);

    void PreStartQv() override;
    void StartQv() override;
    void StopQv() override;
    void PostStopQv() override;
    void UpdateQv() override;
    void LateUpdateQv() override;

    Engine::Ref<UIKeyboard> Keyboard;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> ToKeyboard;

protected:
    void Awake() override;
};

}  // namespace Quorvel::ZR2024
