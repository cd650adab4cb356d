#pragma once

#include <string>

#include "app/menus/MenuState.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Quorvel::ZR2024 {
class AvatarCustomization;
}  // namespace Quorvel::ZR2024

namespace QBGame {

/// Hosts the 2024 look editor over the profile being customised: it shows the 2024 avatar guide, the profile's name
/// and the look's title, asks whether to save before the user leaves with unsaved changes, and reports a save that
/// the backend refused with "PlayfabSaveFailed". Both editions reach it through the developer button of the
/// customisation; without the 2024 avatar and profile managers (the 2025 line destroys them) it shows its layout and
/// routes its buttons only. The 2024 customisation state builds on it. Main thread only.
class AvatarCustomizationDebugState : public MenuState {
public:
    AvatarCustomizationDebugState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;

    /// Makes the profile manager's customised profile the editor's current one.
    void InitNewProfile();
    /// The yes/no question; the answer routes the same button again one frame later.
    void ShowSavePopup(Engine::Button& button);
    /// A refused write keeps the edit on screen; one that the save control asked for leaves once it is accepted.
    void OnAvatarSaved(bool success);

    Quorvel::ZR2024::AvatarCustomization* Screen() const { return m_AvatarStateMachine.Get(); }
    bool SavePopupValidated() const { return m_SavePopupValidated; }

protected:
    /// For the 2024 customisation state, which shares this design under its own key.
    explicit AvatarCustomizationDebugState(EAppState key);

    void OnPrefabLoaded(const std::string& name) override;
    /// True when leaving now would lose something: a changed look, or a profile or look made for this edit.
    bool HasUnsavedChanges() const;
    void RouteAgainNextFrame(Engine::Ref<Engine::Button> button);
    /// Puts the saved profile back into the editor's working copy, in place, so that its pages keep their copy.
    void DropWorkingCopyEdits();
    /// The save control: the editor photographs the look, saves it and writes the save; the screen is left once the
    /// backend has taken it. Without a profile manager there is nothing to save.
    void SaveByControl();

    Engine::Ref<Engine::GameObject> m_RightMenu;
    Engine::Ref<Engine::Text> m_ProfileNameText;
    Engine::Ref<Engine::Text> m_AvatarTitleText;
    Engine::Ref<Quorvel::ZR2024::AvatarCustomization> m_AvatarStateMachine;
    bool m_SavePopupValidated = false;
    bool m_LeaveOnSaved = false;  // the save control's write is under way
    bool m_Leaving = false;       // a screen change was asked for during this visit
};

}  // namespace QBGame
