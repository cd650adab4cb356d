#pragma once

#include "app/menus/MenuState.h"

namespace Engine {
class Toggle;
class Transform;
}  // namespace Engine

namespace QBGame {

/// Home: start singing, link the account, open the home menu, and see whether the app is online. It makes the bottom
/// bar at its first entry and slides it in whenever the bar is out. Its UI object stays loaded between visits.
/// Main thread only.
class HomeState : public MenuState {
public:
    HomeState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;
    bool OnUIToggle(Engine::Toggle& toggle, bool isOn) override;
    void ReceiveData(const ZADidaz::ReferenceKey& reference, const ZADidaz::ArrayList& args) override;

    void InitHomeScreen(bool isConnected);
    /// The player's save has loaded: Home shows its online look, whatever the online flag says.
    void InitConnectedScreen();
    void TriggerEnterAnimation();

    bool InfoClosed() const { return m_InfoClosed; }

protected:
    void OnPrefabLoaded(const std::string& name) override;
    void BackToFront() override;

private:
    /// Home leaves for a screen without the bar: a slide-in that still waits would bring the bar over that screen,
    /// which takes the bar for slid out, so the bar slides out instead.
    void KeepBarOut();

    Engine::Ref<Engine::Toggle> m_ConnectionToggle;
    Engine::Ref<UI_CommonAnimator> m_HomeLayoutAnimator;
    Engine::Ref<Engine::Transform> m_StartSingButton;
    Engine::Ref<Engine::GameObject> m_OfflineInfo;
    Engine::Ref<Engine::GameObject> m_BlankSpace;
    Engine::Ref<UI_CommonAnimator> m_LinkAccountButtonAnimation;
    Engine::Ref<Engine::Text> m_UserName;
    bool m_InfoClosed = false;
    /// Counts the bar's slide-ins that Home asked for; one that waits runs only while it is the last one asked.
    unsigned m_BarSlideIns = 0;
    bool m_BarSlideInWaits = false;
};

}  // namespace QBGame
