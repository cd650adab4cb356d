#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/states/ProjectAppState.h"

namespace Engine {
class Localize;
class Text;
}  // namespace Engine

namespace QBGame {

class BottomMenuUI;
class UI_CommonAnimator;

/// The base of every menu screen: layouts from "Menu/", the entry animation "MenuFade", the bottom bar wired to the
/// entered screen (its taps reach this screen, its tab shows as current), the routing of the five tabs, of
/// "TopMenu" and of a held Escape key (a press of "Back"), and in the 2025 line the online-services promotion.
/// Main thread only.
class MenuState : public ProjectAppState {
public:
    /// A cyclic choice among texts shown in one label, with "Prev" and "Next" objects.
    struct CSelector {
        Engine::Ref<Engine::GameObject> Root;
        std::vector<std::string> Texts;
        int TextCount = 0;
        Engine::Ref<Engine::Text> Text;
        Engine::Ref<Engine::Localize> Localizer;
        Engine::Ref<Engine::GameObject> Prev;
        Engine::Ref<Engine::GameObject> Next;
        int CurrentSelection = 0;

        void FindComponents(bool hasLocalizer);
        void UpdateData();
        void GoToPrev();
        void GoToNext();
        const std::string& Selection() const { return Texts.at(CurrentSelection); }
    };

    explicit MenuState(EAppState reference);

    void Enter() override;
    void Exit() override;
    void AskForExit(FSMState* nextState) override;
    void FrontUpdate() override;
    bool OnUIButton(Engine::Button& button) override;
    bool AddEnterAnimationEndAction(Action action) override;

    void OnPlayFadeEnded();
    void LoadBackground();
    /// A negative `textCount` means the number of texts.
    void FindSelector(CSelector& selector, std::string_view name, std::vector<std::string> texts, int currentSelection,
                      int textCount);
    /// Shows the player's avatar in "AvatarIcon". 2025: the preview of the first saved look when connected, and
    /// otherwise hides the image's parent. 2024: the main profile's picture once it is taken; nothing is hidden.
    void SetMainAvatarIcon(bool isConnected);

    // The 2025 line's online-services promotion.
    void ShowPromotionPopup();
    void StartKAVRINFlow();
    void ShowAlreadyLinkedScreen();
    void ShowPromotionScreen();
    void ShowTutorialScreen();
    bool IsLinkToKavrin() const;
    bool WasLinkToKavrin() const;
    /// The name that the online screens greet the player by: in the 2025 line the identity section's of the save that
    /// the save manager holds; in the 2024 line the main profile's, which the player may rename, or none while the
    /// profiles are not loaded.
    std::optional<std::string> PlayerName() const;

    const Action& OnEnterAnimationEnd() const { return m_OnEnterAnimationEnd; }
    void SetOnEnterAnimationEnd(Action action) { m_OnEnterAnimationEnd = std::move(action); }
    BottomMenuUI* BottomMenu() const { return m_BottomMenu.Get(); }

protected:
    void FrontToBack() override;
    void BackToFront() override;
    /// The key of another screen of this line.
    ZADidaz::ReferenceKey AppStateKey(EAppState state) const { return Key(state); }
    /// Asks this screen's machine for a screen of this line with the default options.
    void RequestState(EAppState state);
    /// Closes with the closing animation, then asks for the screen.
    void CloseTowards(EAppState state);
    /// A tab of the bottom bar was taken: this screen closes towards the tab's screen, which then stands alone.
    virtual void OpenTab(EAppState screen);
    /// Closes at once every other screen of this machine but `kept`: the screens that a tab or a menu leaves from lie
    /// under this one, covered, and would otherwise stay stacked under the next.
    void CloseScreensUnder(std::optional<EAppState> kept = std::nullopt);

    bool m_LoadBackground = false;
    Engine::Ref<Engine::GameObject> m_Background;
    bool s_GamepadLockNavigationX = false;
    bool s_GamepadLockNavigationY = false;
    bool s_GamepadLockCyclicNavigationX = false;
    bool s_GamepadLockCyclicNavigationY = false;
    Action m_OnEnterAnimationEnd;
    Engine::Ref<BottomMenuUI> m_BottomMenu;

private:
    void NumberTutorialSteps();
};

}  // namespace QBGame
