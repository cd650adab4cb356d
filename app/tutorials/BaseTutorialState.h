#pragma once

#include <optional>

#include "app/menus/MenuState.h"

namespace QBGame {

class UI_TutoAnimator;

/// A paged tutorial over the screen it was opened from: three pages side by side in "Pages", turned by "NextPage"
/// and "PreviousPage" or by a quick one-finger swipe, and closed by "Close" on the last page. Opened from Home or the
/// settings, closing goes back and then on to the follow-up screen; from the problem topic, to the help hub.
/// Main thread only.
class BaseTutorialState : public MenuState {
public:
    static constexpr int c_PagesCount = 3;
    static constexpr float c_MinRelativeSlideDistance = 0.1f;

    BaseTutorialState(EAppState reference, EAppState followUp);

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;

    void NextPage();
    void PreviousPage();
    int ActivePage() const { return m_ActivePage; }
    bool SetCodeScreenOnClose() const { return m_SetCodeScreenOnClose; }
    const std::optional<ZADidaz::ReferenceKey>& NextStateReference() const { return m_NextStateReference; }

private:
    void LayOutPages();
    void DecideClosing();
    void RefreshButtons();
    void RefreshIndicator(int previousPage);
    void OnTouchCountChanged(int from, int to);
    void Close();
    void BackToHome();

    EAppState m_FollowUp;
    Engine::Ref<Engine::Transform> m_Pages;
    Engine::Ref<UI_TutoAnimator> m_PagesAnimator;
    Engine::Ref<Engine::Transform> m_PageIndex;
    Engine::Ref<Engine::GameObject> m_NextPageButton;
    Engine::Ref<Engine::GameObject> m_CloseButton;
    Engine::Ref<Engine::GameObject> m_PreviousPageButton;
    bool m_SetCodeScreenOnClose = false;
    bool m_ReturnsToHome = false;  // opened over Home, which going back must refresh
    std::optional<ZADidaz::ReferenceKey> m_NextStateReference;
    float m_ScreenWidth = 0.0f;
    int m_ActivePage = 0;
    float m_StoredTouchTime = 0.0f;
    bool m_ValidTouch = false;
};

}  // namespace QBGame
