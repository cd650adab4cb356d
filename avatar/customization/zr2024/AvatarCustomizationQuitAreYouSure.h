#pragma once

#include <memory>

#include "engine/ui/controls/Button.h"
#include "game/popups/zr2024/PopUp.h"

namespace Quorvel::ZR2024 {

struct ProfileSaveData;

/// Asks whether to leave the 2024 customisation without saving, with saving, or not at all. The quit button shows
/// only when the profile may be left unsaved. Main thread only.
class AvatarCustomizationQuitAreYouSure : public PopUp {
public:
    static void Describe(Engine::TypeBuilder<AvatarCustomizationQuitAreYouSure>& type);

    /// Shows the pop-up over the screen for the working copy `profile`.
    void Open(std::shared_ptr<ProfileSaveData> profile);
    void StartScene() override;
    void OnButtonSelected();
    /// Drops the edits: the look created for this customisation goes, the previous look is selected again.
    void Quit();
    /// Stores the working copy, then leaves.
    void SaveAndQuit();
    void Cancel();
    void SetupNavigation();

    Engine::Ref<Engine::Button> quitButton;
    Engine::Ref<Engine::Button> saveAndQuitButton;
    Engine::Ref<Engine::Button> cancelButton;

private:
    void WriteSaveAndGoBack();

    std::shared_ptr<ProfileSaveData> _profile;
    bool _firstSelection = false;
};

}  // namespace Quorvel::ZR2024
