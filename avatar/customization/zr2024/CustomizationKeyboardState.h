#pragma once

#include <memory>
#include <string>

#include "engine/ui/canvas/CanvasGroup.h"
#include "game/binding/variables/Families.h"
#include "game/screens/machine/MSSBehaviour.h"

namespace Quorvel {
class UIKeyboard;
}

namespace Quorvel::ZR2024 {

struct ProfileSaveData;

/// The rename sub-screen of the 2024 customisation: the on-screen keyboard edits the working copy's name, which
/// reaches the stored profile only when the customisation is saved. It returns to the categories on enter. Main
/// thread only.
class CustomizationKeyboardState : public MSSBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CustomizationKeyboardState>& type);

    void SetProfile(std::shared_ptr<ProfileSaveData> profile) { _profile = std::move(profile); }
    /// Takes a name that is not blank and differs from the current one; always goes back to the categories.
    void Keyboard_OnEnterPressed(const std::string& output);
    /// The keyboard is being torn down: it must not call back.
    void Keyboard_OnClear();

    void InitQv() override;
    void PreStartQv() override;
    void StartQv() override;
    void UpdateQv() override;
    void LateUpdateQv() override;
    void StopQv() override;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<UIKeyboard> keyboard;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toKeyboard;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toCategories;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> IsAvatarModified;

private:
    void SetInteractable(bool interactable);

    std::shared_ptr<ProfileSaveData> _profile;
};

}  // namespace Quorvel::ZR2024
