#pragma once

#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/core/object/Event.h"
#include "engine/ui/controls/Button.h"
#include "framework/object/QBObject.h"

namespace QBGame::Inputs {

/// Moves the selection between the registered buttons of the screens in front with a gamepad or the keyboard, and
/// presses the selected one on A. Screens register their buttons when they come to the front and withdraw them when
/// they leave it; the class-wide calls do nothing while the edition has no navigator, which the app never makes.
/// Per axis, navigation can be switched off and the wrap-around to buttons behind locked; a locked wrap-around is told
/// through an event, so that a screen can turn a page instead. Main thread only.
class GamepadNavigator : public ZADidaz::QBObject {
public:
    using ButtonRef = Engine::Ref<Engine::Button>;
    using OnLockedCyclicNavigationDelegate = Engine::Event<>;

    void Initialize() override;
    void Update() override;

    // Class-wide calls on the edition's navigator.
    static void PushButtons(Engine::GameObject* object, bool select,
                            Engine::Edition edition = Engine::CreationEdition());
    static void PushButton(Engine::Button* button, bool select, Engine::Edition edition = Engine::CreationEdition());
    static void RemoveButtons(Engine::GameObject* object, bool select,
                              Engine::Edition edition = Engine::CreationEdition());
    static void RemoveButton(Engine::Button* button, bool select, Engine::Edition edition = Engine::CreationEdition());
    /// Clicks the current button when it is interactable; whether it did.
    static bool ClickOnSelectedButton(Engine::Edition edition = Engine::CreationEdition());
    static void SetValidButton(Engine::Button* button, Engine::Edition edition = Engine::CreationEdition());
    static void ForceSelectFallbackButton(Engine::Edition edition = Engine::CreationEdition());
    static void ForceUnselectCurrentButton(Engine::Edition edition = Engine::CreationEdition());
    static ButtonRef CurrentSelectedButton(Engine::Edition edition = Engine::CreationEdition());
    static void SetCurrentSelectedButton(Engine::Button* button, bool forceReselect,
                                         Engine::Edition edition = Engine::CreationEdition());
    static void SetLockCyclicNavigation(bool lockedX, bool lockedY,
                                        Engine::Edition edition = Engine::CreationEdition());
    static void SetLockAxisNavigation(bool lockedX, bool lockedY, Engine::Edition edition = Engine::CreationEdition());

    static Engine::Event<>& OnLockedCyclicNavigationLeft(Engine::Edition edition = Engine::CreationEdition());
    static Engine::Event<>& OnLockedCyclicNavigationRight(Engine::Edition edition = Engine::CreationEdition());
    static Engine::Event<>& OnLockedCyclicNavigationUp(Engine::Edition edition = Engine::CreationEdition());
    static Engine::Event<>& OnLockedCyclicNavigationDown(Engine::Edition edition = Engine::CreationEdition());

    ButtonRef CurrentButton() const { return m_CurrentButton; }
    const std::vector<ButtonRef>& Buttons() const { return m_Buttons; }
    ButtonRef ValidButton;
    bool LockNavigationX = false;
    bool LockNavigationY = false;
    bool LockCyclicNavigationX = false;
    bool LockCyclicNavigationY = false;

private:
    static GamepadNavigator* Live(Engine::Edition edition);

    void Move(Engine::Vector2 direction, bool lockedCyclic, const Engine::Event<>* lockedEvent);
    ButtonRef FindBest(Engine::Vector2 direction, bool lockedCyclic, bool& lockedWrapAround) const;
    void EnsureSelection();
    void Select(Engine::Button* button, bool forceReselect);
    void Click();
    void Register(Engine::Button* button);
    bool Withdraw(Engine::Button* button);
    void DropDestroyed();
    void DropSelection();
    bool IsRegistered(const Engine::Button* button) const;

    std::vector<ButtonRef> m_Buttons;
    ButtonRef m_CurrentButton;
};

}  // namespace QBGame::Inputs
