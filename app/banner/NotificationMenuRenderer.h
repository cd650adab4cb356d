#pragma once

#include <string>

#include "app/states/AppStateKeys.h"
#include "app/states/comp/StateRenderer.h"

namespace Engine {
class RectTransform;
class Sprite;
}  // namespace Engine

namespace QBGame {

/// The in-app notification banner of a screen: attached to the banner part of the screen's UI object, it fills the
/// banner from the notifications manager, opens it, closes it after the display time, and turns a tap on its content
/// into a screen change. The banner's texts and open state are shared by the edition's renderers, so a banner left
/// open on one screen is closed by the next. Main thread only.
class NotificationMenuRenderer : public StateRenderer {
public:
    void Shutdown() override;
    bool OnUIButton(Engine::Button& button) override;

    void ShowCommonNotification(std::string title, std::string text, EAppState appState,
                                Engine::Ref<Engine::Sprite> sprite);
    void ShowSongNotification(std::string title, std::string text, int songId, float timeStamp,
                              Engine::Ref<Engine::Sprite> sprite);
    void OpenNotification();
    void CloseNotification();

    static bool IsOpen(Engine::Edition edition);
    static float MenuHeight(Engine::Edition edition);

protected:
    void OnSetRoot() override;

private:
    void InitializeNotificationMenu();
    void RefreshContents();
    void RemoveNotificationListener();

    Engine::Ref<Engine::RectTransform> m_NotificationMenu;
    EAppState m_destinationAppState = EAppState::Count;
    bool m_IsSongNotification = false;
};

}  // namespace QBGame
