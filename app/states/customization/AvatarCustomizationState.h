#pragma once

#include <cstdint>
#include <memory>

#include "app/menus/MenuState.h"
#include "online/save/SaveStates.h"

namespace Quorvel {
class AvatarCustomizationApp;
class AvatarGuide;
class PlayerAvatarController;
class TitlePopUpApp;
class TitlesButton;
}  // namespace Quorvel

namespace QBGame {

/// Hosts the 2025 customisation: it puts the customisation avatar on screen through a guide, keeps its controller,
/// plays the screen's slides, and asks whether to save before the user leaves with unsaved changes. A guide that a
/// visit destroyed is loaded again at the next entry, also when the layout was kept. A reload of the game save with a
/// new save number in mid-edit leaves without saving and says "NoPlayfabSave". When the write of a look that the
/// user saved here is refused or not sent, the error pop-up says "PlayfabSaveFailed", also once the editor has been
/// left for the looks. Main thread only.
class AvatarCustomizationState : public MenuState {
public:
    AvatarCustomizationState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;

    /// The yes/no question; the answer routes the same button again one frame later.
    void ShowSavePopup(Engine::Button& button);
    /// Shows the customisation avatar's title on the titles button; hides the button without an avatar.
    void DisplayCurrentTitle();
    /// Runs on every load of the game save while the state is entered; nothing happens while the save number is
    /// the one of the edit's start or of the app's own last write, nor once the user is leaving the screen.
    void BackWithoutSaving(Quorvel::LoadReturnCode code);

    Quorvel::AvatarCustomizationApp* Screen() const { return m_AvatarStateMachine.Get(); }
    Quorvel::AvatarGuide* AvatarGuide() const { return m_AvatarGuide.Get(); }
    Quorvel::TitlePopUpApp* TitlePopUp() const { return m_TitlePopUp.Get(); }
    Quorvel::TitlesButton* TitleButton() const { return m_TitleButton.Get(); }
    /// The controller of the customisation slot that the guide loaded; null before and after a visit.
    std::shared_ptr<Quorvel::PlayerAvatarController> Controller() const { return m_Controller.lock(); }
    bool SavePopupValidated() const { return m_SavePopupValidated; }
    bool ToColor() const { return m_ToColor; }

protected:
    void OnPrefabLoaded(const std::string& name) override;

private:
    /// Loads the guide and takes the slot's controller; false when one of them is missing.
    bool SetUpAvatar();
    void RouteAgainNextFrame(Engine::Ref<Engine::Button> button);
    /// After "save and leave" or "leave without saving" of the quit question.
    void LeaveAfterQuitQuestion();
    void PlayOnUI(std::string_view animation, bool mirrored);
    /// The answer of a write of the save; the first after a look was saved here tells its failure.
    void OnSaveAnswered(bool saved);

    Engine::Ref<Quorvel::AvatarCustomizationApp> m_AvatarStateMachine;
    Engine::Ref<Engine::GameObject> m_GuideObject;
    Engine::Ref<Quorvel::AvatarGuide> m_AvatarGuide;
    Engine::Ref<Quorvel::TitlePopUpApp> m_TitlePopUp;
    Engine::Ref<Quorvel::TitlesButton> m_TitleButton;
    std::weak_ptr<Quorvel::PlayerAvatarController> m_Controller;
    bool m_SavePopupValidated = false;
    bool m_ToColor = false;
    bool m_Leaving = false;  // a screen change was asked for during this visit
    std::uint32_t m_SaveNumber = 0;
    bool m_Visiting = false;
    bool m_LookSaveUnanswered = false;  // the write of a look saved here has not been answered
    bool m_SaveFailureUntold = false;   // that write failed at once, which the pop-up tells once the editor is left
};

}  // namespace QBGame
