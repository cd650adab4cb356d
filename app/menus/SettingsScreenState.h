#pragma once

#include "app/menus/MenuState.h"

namespace Engine {
class Toggle;
}

namespace QBGame {

/// The companion's settings: online, the player's name, the push switch and the log-out; offline, the log-in; in
/// both, the change of edition, the online-services account (2025) and the app's version. Its UI object stays
/// loaded between visits. Main thread only.
class SettingsScreenState : public MenuState {
public:
    enum class EMobileDeviceType { Android, IOS };

    SettingsScreenState();

    void Enter() override;
    void Exit() override;
    void FrontUpdate() override;
    bool OnUIButton(Engine::Button& button) override;
    bool OnUIToggle(Engine::Toggle& toggle, bool isOn) override;

    void InitSettingsScreen(bool isConnected);
    void UnlinkDeviceOnPlayfab(EMobileDeviceType deviceType);
    void SetLoading(bool active);
    void LocalLogOut();

    bool IsLoading() const { return m_IsLoading; }

protected:
    void OnPrefabLoaded(const std::string& name) override;

private:
    void ChangeVersion();
    /// After the unlink: the loading look lasts the sheet's waiting time at least, then Home.
    void OnUnlinkDone();

    Engine::Ref<Engine::GameObject> m_OnlineSettings;
    Engine::Ref<Engine::GameObject> m_OfflineSettings;
    Engine::Ref<Engine::Text> m_UserName;
    Engine::Ref<Engine::GameObject> m_LoadingWheel;
    Engine::Ref<Engine::GameObject> m_BackButton;
    Engine::Ref<Engine::Toggle> m_PushNotificationToggle;
    float m_LoadingTime = 0.0f;
    bool m_IsLoading = false;
};

}  // namespace QBGame
