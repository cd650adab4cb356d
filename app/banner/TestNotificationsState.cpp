/*
 * Sends test notifications and changes states according to which button of its prefab is pressed.
 * OnPrefabLoaded looks up the title, the text and the holder of the pictures. The getters read
 * these controls again for each notification, so it carries what the screen shows at that moment.
 * OnUIButton lets the base class go first and then picks the action by a part of the button
 * object's name.
 */
#include "app/banner/TestNotificationsState.h"

#include "app/banner/NotificationsManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/MobileMain.h"
#include "framework/scene/Finder.h"

namespace QBGame {

TestNotificationsState::TestNotificationsState() : MenuState(EAppState::TestNotifications) {}

void TestNotificationsState::Enter() {
    ShowPrefab();
    MenuState::Enter();
}

void TestNotificationsState::Exit() {
    // Exit undoes Enter in the opposite order: the base class leaves while the prefab has not yet
    // been hidden.
    MenuState::Exit();
    HidePrefab();
}

void TestNotificationsState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    Engine::GameObject* ui = m_GuiPrefab.Get();
    ZADidaz::Finder::FindComponent(m_Title, ui, "NewNotificationTitleText");
    ZADidaz::Finder::FindComponent(m_Text, ui, "NewNotificationTextText");
    Engine::Ref<Engine::GameObject> bank;
    // While m_Images is empty, SelectedSprite returns none, and a notification is still sent,
    // without a picture.
    if (ZADidaz::Finder::FindSceneObject(bank, ui, "ImageBank")) {
        m_Images = bank->GetTransform();
    }
}

std::string TestNotificationsState::TypedTitle() const {
    return m_Title ? m_Title->GetText() : std::string();
}

std::string TestNotificationsState::TypedText() const {
    return m_Text ? m_Text->GetText() : std::string();
}

Engine::Ref<Engine::Sprite> TestNotificationsState::SelectedSprite() const {
    if (!m_Images) {
        return {};
    }
    for (int i = 0; i < m_Images->ChildCount(); ++i) {
        Engine::GameObject* choice = m_Images->GetChild(i)->GetGameObject();
        const Engine::Ref<Engine::Toggle> toggle = choice->GetComponentInChildren<Engine::Toggle>(true);
        // An entry without a toggle counts as not chosen.
        if (!toggle || !toggle->IsOn()) {
            continue;
        }
        // A chosen entry with no image below it does not end the search; the loop goes on to the
        // next entry whose toggle is on.
        const std::vector<Engine::Ref<Engine::Image>> images = choice->GetComponentsInChildren<Engine::Image>(true);
        // The first image below the choice, not the choice's own plate.
        for (const Engine::Ref<Engine::Image>& image : images) {
            if (image->GetGameObject() != choice) {
                return image->GetSprite();
            }
        }
    }
    return {};
}

bool TestNotificationsState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    const auto sendCommon = [this](int count) {
        for (int i = 0; i < count; ++i) {
            NotificationsManager::SendCommonNotification(TypedTitle(), TypedText(), EAppState::Home, SelectedSprite());
        }
    };
    const auto sendSong = [this](int count) {
        for (int i = 0; i < count; ++i) {
            NotificationsManager::SendSongNotification(TypedTitle(), TypedText(), 0, 0.0f, SelectedSprite());
        }
    };
    // The name only has to contain the text and the first match wins, so an object named
    // "Notification10" would also send one common notification.
    if (name.find("Notification1") != std::string::npos) {
        sendCommon(1);
        return true;
    }
    if (name.find("Notification2") != std::string::npos) {
        sendSong(1);
        return true;
    }
    if (name.find("Notification3") != std::string::npos) {
        sendCommon(5);
        return true;
    }
    if (name.find("Notification4") != std::string::npos) {
        sendSong(5);
        return true;
    }
    // The two checks below do not exclude each other: a name such as "TestAppState" closes this
    // screen towards the settings and also pushes the test screen.
    bool handled = false;
    if (name.find("Test") != std::string::npos) {
        CloseWithAnim([this] {
            // The machine is looked up when the callback runs, not when the button is pressed.
            if (Fsm() != nullptr) {
                Fsm()->SetState(Key(EAppState::SettingsScreen), FSM::EQueue::Push, FSM::EStack::Clear);
            }
        });
        handled = true;
    }
    if (name.find("AppState") != std::string::npos) {
        // This goes to the application's machine, not to the one that runs this state. The press
        // counts as handled even when there is no such machine.
        if (const Engine::Ref<ZADidaz::AdvancedFSM::FSM> application = ZADidaz::GameGeneric::MobileMain::Fsm()) {
            application->SetState(Key(EAppState::TestApp), FSM::EQueue::Push, FSM::EStack::Push);
        }
        handled = true;
    }
    return handled;
}

}  // namespace QBGame
