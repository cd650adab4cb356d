#pragma once

#include "avatar/customization/zr2025/AvatarCustomizationScreen.h"
#include "engine/ui/controls/Button.h"

namespace Quorvel {

/// The question that leaving the customisation screen asks: leave without saving (deleting an avatar that was made
/// for this edit), save and leave, or stay in the editor. The category list's quit control calls `Open`; the layout's
/// three buttons call `Quit`, `SaveAndQuit` and `Cancel`, and their selection calls `OnButtonSelected`. Main thread
/// only.
class ConfirmQuitScreen : public AvatarCustomizationScreen {
public:
    static void Describe(Engine::TypeBuilder<ConfirmQuitScreen>& type);

    void PreAwakeQv() override;
    void InitHelpers() override;
    void StopQv(Engine::PlayableDirector* transition, bool isStopScene) override;

    /// Brings the question in from the category list, the one page with a transition to it; nothing elsewhere.
    void Open();
    void Quit();
    void SaveAndQuit();
    void Cancel();
    /// The automatic first selection after a start stays silent.
    void OnButtonSelected();

    Engine::Ref<Engine::Button> quitButton;
    Engine::Ref<Engine::Button> saveAndQuitButton;
    Engine::Ref<Engine::Button> cancelButton;

private:
    void SetNavigation() const;
    void SetInteractable(bool interactable) const;

    bool _firstSelection = true;
    bool _canQuitWithoutSave = true;
};

}  // namespace Quorvel
