#pragma once

#include "app/menus/MenuState.h"

namespace Engine {
class Sprite;
}

namespace QBGame {

/// A developer screen that sends banner notifications with the typed title and text and the chosen picture, one or
/// five at a time, and leads to the settings and to the test screen. No machine of the app registers it.
/// Main thread only.
class TestNotificationsState : public MenuState {
public:
    TestNotificationsState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;

    /// The picture of the first chosen entry of "ImageBank"; none when nothing is chosen.
    Engine::Ref<Engine::Sprite> SelectedSprite() const;

protected:
    void OnPrefabLoaded(const std::string& name) override;

private:
    std::string TypedTitle() const;
    std::string TypedText() const;

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Transform> m_Images;
};

}  // namespace QBGame
