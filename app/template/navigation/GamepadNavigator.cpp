/*
 * Turns gamepad input into a selection that moves between registered buttons, and clicks the
 * selected one. Screens push and remove buttons through static calls that look up the edition's
 * navigator. Each frame Update hands a direction to Move, which drops destroyed buttons, repairs
 * the selection, lets FindBest score the candidates and passes the winner to Select.
 * EnsureSelection, Select and DropSelection keep m_CurrentButton and the event system's selected
 * object in step.
 */
#include "app/template/navigation/GamepadNavigator.h"

#include <algorithm>

#include "app/template/bootstrap/EBundle.h"
#include "app/template/gamepad/GamepadController.h"
#include "app/template/host/TemplateHost.h"
#include "app/template/sound/AudioPlayer.h"
#include "engine/core/object/ProcessState.h"
#include "engine/ui/events/EventSystem.h"

namespace QBGame::Inputs {
namespace {

using Const::EGamepadButton;
using Const::EHandleType;

constexpr float c_StickThreshold = 0.7f;
// The score to beat in FindBest, negative so that buttons behind can still win a wrap-around. With
// a direction of length one, a button straight behind scores -1 / distance and so must be more
// than 2 units away.
constexpr float c_NoScore = -0.5f;
constexpr float c_MinSquaredDistance = 0.001f;

// Held per edition and apart from the navigator, so that screens can subscribe to the lock events
// before one exists and stay subscribed when another takes its place.
struct NavigatorStatics {
    Engine::Ref<ZADidaz::QBObject> Instance;
    Engine::Event<> LockedLeft;
    Engine::Event<> LockedRight;
    Engine::Event<> LockedUp;
    Engine::Event<> LockedDown;
};

NavigatorStatics& Statics(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<NavigatorStatics>>()[edition];
}

bool IsUsable(const Engine::Button* button) {
    return button != nullptr && button->IsActiveAndEnabled();
}

Engine::GameObject* SelectedObject() {
    const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
    return events ? events->CurrentSelectedGameObject().Get() : nullptr;
}

void ClearSelectedObject() {
    if (const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current()) {
        events->SetSelectedGameObject(nullptr);
    }
}

std::vector<Engine::Ref<Engine::Button>> ButtonsBelow(Engine::GameObject& object) {
    return object.GetComponentsInChildren<Engine::Button>(true);
}

}  // namespace

void GamepadNavigator::Initialize() {
    ZADidaz::QBObject::Initialize();
    Statics(GetEdition()).Instance = this;
}

GamepadNavigator* GamepadNavigator::Live(Engine::Edition edition) {
    return static_cast<GamepadNavigator*>(Statics(edition).Instance.Get());
}

// The order matters: direction buttons, then A, then the sticks. A direction and A pressed in the
// same frame click the button just moved to, and a frame with A does not read the sticks.
void GamepadNavigator::Update() {
    ZADidaz::QBObject::Update();
    if (Host::IsFading()) {
        return;
    }
    const Engine::Edition edition = GetEdition();
    NavigatorStatics& statics = Statics(edition);
    const auto down = [edition](EGamepadButton button) {
        return GamepadController::GetButtonDown(button, EHandleType::Left, 0, edition);
    };
    if (!LockNavigationX) {
        if (down(EGamepadButton::Left)) {
            Move({-1.0f, 0.0f}, LockCyclicNavigationX, &statics.LockedLeft);
        } else if (down(EGamepadButton::Right)) {
            Move({1.0f, 0.0f}, LockCyclicNavigationX, &statics.LockedRight);
        }
    }
    if (!LockNavigationY) {
        if (down(EGamepadButton::Up)) {
            Move({0.0f, 1.0f}, LockCyclicNavigationY, &statics.LockedUp);
        } else if (down(EGamepadButton::Down)) {
            Move({0.0f, -1.0f}, LockCyclicNavigationY, &statics.LockedDown);
        }
    }
    if (down(EGamepadButton::A)) {
        Click();
        return;
    }
    for (const EHandleType handle : {EHandleType::Left, EHandleType::Right}) {
        Engine::Vector2 stick;
        if (GamepadController::GetStickAsc(stick, handle, 0, c_StickThreshold, edition)) {
            Move(stick, false, nullptr);
        }
    }
}

// With nothing selected, EnsureSelection first takes the first usable button and the search then
// starts from there, so one press can both pick a button and step on from it. FindBest reads the
// current button's position, hence the second early return.
void GamepadNavigator::Move(Engine::Vector2 direction, bool lockedCyclic, const Engine::Event<>* lockedEvent) {
    DropDestroyed();
    if (m_Buttons.empty()) {
        return;
    }
    EnsureSelection();
    if (!m_CurrentButton) {
        return;
    }
    bool lockedWrapAround = false;
    if (const ButtonRef best = FindBest(direction, lockedCyclic, lockedWrapAround)) {
        Select(best.Get(), false);
    }
    Sound::AudioPlayer::PlaySound(Const::EBundle::Common, "Menu/SelectMenuItem", std::nullopt, {}, 1.0f, false,
                                  GetEdition());
    // Raised last, so that a handler that changes the buttons or the selection cannot disturb this
    // move.
    if (lockedEvent && lockedWrapAround) {
        lockedEvent->Raise();
    }
}

// The score is the cosine divided by the distance, so near and well-aligned buttons win. Pressing
// right, an offset of (100, 0) scores 100 / 10000 = 0.01 and (100, 100) scores 100 / 20000 =
// 0.005. Behind, (-100, 0) gives -0.01 and (-400, 0) gives -0.0025, so with nothing ahead the
// farthest one wins, which is the wrap-around. On equal scores the button registered earlier
// stays.
GamepadNavigator::ButtonRef GamepadNavigator::FindBest(Engine::Vector2 direction, bool lockedCyclic,
                                                       bool& lockedWrapAround) const {
    const Engine::Vector3 from = m_CurrentButton->GetTransform()->Position();
    float bestScore = c_NoScore;
    ButtonRef found;
    lockedWrapAround = false;
    for (const ButtonRef& candidate : m_Buttons) {
        if (!IsUsable(candidate.Get()) || candidate == m_CurrentButton) {
            continue;
        }
        const Engine::Vector3 offset = candidate->GetTransform()->Position() - from;
        const Engine::Vector2 planar{offset.x, offset.y};
        const float squared = planar.x * planar.x + planar.y * planar.y;
        // Skips buttons on practically the same spot, which also keeps the divisions below away
        // from zero.
        if (squared <= c_MinSquaredDistance) {
            continue;
        }
        const float cosine = glm::dot(direction, planar / std::sqrt(squared));
        // Only the sign counts here, so the direction need not have length one. Zero is treated as
        // behind: under the lock, pressing right never picks a button exactly above.
        if (cosine <= 0.0f && lockedCyclic) {
            lockedWrapAround = true;
            continue;
        }
        const float score = glm::dot(direction, planar) / squared;
        if (score > bestScore) {
            bestScore = score;
            found = candidate;
        }
    }
    // Buttons skipped behind matter only when nothing was found ahead; otherwise the move
    // succeeded and no locked wrap-around is reported.
    if (found) {
        lockedWrapAround = false;
    }
    return found;
}

// Keeps a current button that is usable and registered, else takes the first usable one in
// registration order. When none is usable, the old current button stays.
void GamepadNavigator::EnsureSelection() {
    const bool currentUsable = IsUsable(m_CurrentButton.Get()) && IsRegistered(m_CurrentButton.Get());
    if (!currentUsable && !m_Buttons.empty()) {
        const auto first =
            std::ranges::find_if(m_Buttons, [](const ButtonRef& button) { return IsUsable(button.Get()); });
        if (first != m_Buttons.end()) {
            Select(first->Get(), false);
        }
    }
    // The event system's selection can change without the navigator; this brings it back to the
    // current button.
    if (m_CurrentButton && SelectedObject() != m_CurrentButton->GetGameObject()) {
        m_CurrentButton->Select();
    }
}

// Ignores a button that is not registered, so a screen must push a button before selecting it.
void GamepadNavigator::Select(Engine::Button* button, bool forceReselect) {
    if (button == nullptr || !IsRegistered(button)) {
        return;
    }
    m_CurrentButton = button;
    // With the event system emptied, the comparison below differs even for a button that was
    // already selected, so its Select runs again.
    if (forceReselect) {
        ClearSelectedObject();
    }
    if (SelectedObject() != button->GetGameObject()) {
        button->Select();
    }
}

void GamepadNavigator::Click() {
    if (IsUsable(m_CurrentButton.Get())) {
        m_CurrentButton->OnClick.Raise();
    }
}

// Unusable buttons are taken too, because usability is checked anew at each choice.
void GamepadNavigator::Register(Engine::Button* button) {
    if (button == nullptr || IsRegistered(button) || Host::IgnoredByNavigator(*button->GetGameObject())) {
        return;
    }
    m_Buttons.emplace_back(button);
}

// True only when the button was in the list. m_CurrentButton is left alone, so the callers compare
// it beforehand and call EnsureSelection afterwards.
bool GamepadNavigator::Withdraw(Engine::Button* button) {
    if (button == nullptr || Host::IgnoredByNavigator(*button->GetGameObject())) {
        return false;
    }
    const auto found = std::ranges::find(m_Buttons, ButtonRef(button));
    if (found == m_Buttons.end()) {
        return false;
    }
    m_Buttons.erase(found);
    return true;
}

void GamepadNavigator::DropDestroyed() {
    std::erase_if(m_Buttons, [](const ButtonRef& button) { return !button; });
}

// Empties the event system only when it holds the navigator's own button, so that a selection made
// elsewhere survives.
void GamepadNavigator::DropSelection() {
    if (m_CurrentButton && SelectedObject() == m_CurrentButton->GetGameObject()) {
        ClearSelectedObject();
    }
    m_CurrentButton = nullptr;
}

bool GamepadNavigator::IsRegistered(const Engine::Button* button) const {
    return std::ranges::any_of(m_Buttons, [button](const ButtonRef& known) { return known.Get() == button; });
}

// With select, a current button that is still usable and registered keeps the selection; the new
// buttons do not take it over.
void GamepadNavigator::PushButtons(Engine::GameObject* object, bool select, Engine::Edition edition) {
    GamepadNavigator* navigator = Live(edition);
    if (!navigator || object == nullptr) {
        return;
    }
    navigator->DropDestroyed();
    for (const Engine::Ref<Engine::Button>& button : ButtonsBelow(*object)) {
        navigator->Register(button.Get());
    }
    if (select) {
        navigator->EnsureSelection();
    }
}

void GamepadNavigator::PushButton(Engine::Button* button, bool select, Engine::Edition edition) {
    GamepadNavigator* navigator = Live(edition);
    if (!navigator || button == nullptr) {
        return;
    }
    navigator->DropDestroyed();
    navigator->Register(button);
    if (select) {
        navigator->EnsureSelection();
    }
}

void GamepadNavigator::RemoveButtons(Engine::GameObject* object, bool select, Engine::Edition edition) {
    GamepadNavigator* navigator = Live(edition);
    if (!navigator || object == nullptr) {
        return;
    }
    navigator->DropDestroyed();
    bool currentWithdrawn = false;
    for (const Engine::Ref<Engine::Button>& button : ButtonsBelow(*object)) {
        const bool wasCurrent = button == navigator->m_CurrentButton;
        // Withdraw stands left of the && so that it runs for each button, not just for the current
        // one.
        currentWithdrawn |= navigator->Withdraw(button.Get()) && wasCurrent;
    }
    if (select && currentWithdrawn) {
        navigator->EnsureSelection();
    }
}

void GamepadNavigator::RemoveButton(Engine::Button* button, bool select, Engine::Edition edition) {
    GamepadNavigator* navigator = Live(edition);
    if (!navigator || button == nullptr) {
        return;
    }
    navigator->DropDestroyed();
    const bool wasCurrent = navigator->m_CurrentButton.Get() == button;
    // Withdraw comes first here too: the button must leave the list even when it is not current or
    // select is false.
    if (navigator->Withdraw(button) && wasCurrent && select) {
        navigator->EnsureSelection();
    }
}

bool GamepadNavigator::ClickOnSelectedButton(Engine::Edition edition) {
    GamepadNavigator* navigator = Live(edition);
    if (!navigator || !navigator->m_CurrentButton || !navigator->m_CurrentButton->IsInteractable()) {
        return false;
    }
    navigator->m_CurrentButton->OnClick.Raise();
    return true;
}

void GamepadNavigator::SetValidButton(Engine::Button* button, Engine::Edition edition) {
    if (GamepadNavigator* navigator = Live(edition)) {
        navigator->ValidButton = button;
    }
}

// Dropping first makes EnsureSelection choose the first usable button even when the current one
// could have stayed.
void GamepadNavigator::ForceSelectFallbackButton(Engine::Edition edition) {
    if (GamepadNavigator* navigator = Live(edition)) {
        navigator->DropSelection();
        navigator->EnsureSelection();
    }
}

void GamepadNavigator::ForceUnselectCurrentButton(Engine::Edition edition) {
    if (GamepadNavigator* navigator = Live(edition)) {
        navigator->DropSelection();
    }
}

GamepadNavigator::ButtonRef GamepadNavigator::CurrentSelectedButton(Engine::Edition edition) {
    GamepadNavigator* navigator = Live(edition);
    return navigator ? navigator->m_CurrentButton : nullptr;
}

void GamepadNavigator::SetCurrentSelectedButton(Engine::Button* button, bool forceReselect, Engine::Edition edition) {
    if (GamepadNavigator* navigator = Live(edition)) {
        navigator->Select(button, forceReselect);
    }
}

// Sets both axes at once, so a caller that means to change one must pass the present value of the
// other.
void GamepadNavigator::SetLockCyclicNavigation(bool lockedX, bool lockedY, Engine::Edition edition) {
    if (GamepadNavigator* navigator = Live(edition)) {
        navigator->LockCyclicNavigationX = lockedX;
        navigator->LockCyclicNavigationY = lockedY;
    }
}

void GamepadNavigator::SetLockAxisNavigation(bool lockedX, bool lockedY, Engine::Edition edition) {
    if (GamepadNavigator* navigator = Live(edition)) {
        navigator->LockNavigationX = lockedX;
        navigator->LockNavigationY = lockedY;
    }
}

Engine::Event<>& GamepadNavigator::OnLockedCyclicNavigationLeft(Engine::Edition edition) {
    return Statics(edition).LockedLeft;
}

Engine::Event<>& GamepadNavigator::OnLockedCyclicNavigationRight(Engine::Edition edition) {
    return Statics(edition).LockedRight;
}

Engine::Event<>& GamepadNavigator::OnLockedCyclicNavigationUp(Engine::Edition edition) {
    return Statics(edition).LockedUp;
}

Engine::Event<>& GamepadNavigator::OnLockedCyclicNavigationDown(Engine::Edition edition) {
    return Statics(edition).LockedDown;
}

}  // namespace QBGame::Inputs
