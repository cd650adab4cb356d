/*
 * Carries a screen from set-up to shutdown on its state machine. Initialize creates the control
 * registry that loading, locking and animations rely on; Enter subscribes to events and builds the
 * back-stack entry; FrontToBack and BackToFront adjust the UI object and the entry while another
 * screen covers this one; Exit pushes the entry if it is still wanted. A control event travels
 * from the registry through a Handle method, which asks IsUnsafeUIEvent, to an OnUI method and its
 * renderers. The Close methods end in MarkClosed, whose m_IsOver flag stops further control
 * events.
 */
#include "app/states/GenericAppState.h"

#include "app/backstack/BackButtonManager.h"
#include "app/states/ControlRegistry.h"
#include "app/states/comp/StateRenderer.h"
#include "app/template/camera/CameraController.h"
#include "app/template/scenes/BaseSceneManager.h"
#include "app/ui/BlackFader.h"
#include "app/ui/CanvasUtility.h"
#include "app/ui/FontReplacer.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/assets/AssetLoader.h"
#include "framework/cheat/CheatActivator.h"
#include "framework/input/Uninput.h"
#include "framework/log/QBLog.h"
#include "framework/routines/CoroutineManager.h"

namespace QBGame {
namespace {

using ZADidaz::QBLog;
using ZADidaz::AdvancedFSM::FSMState;

/// An action that does nothing once the screen is gone; none stays none.
GenericAppState::Action Bound(const Engine::Owner* owner, GenericAppState::Action action) {
    // An empty action must stay empty: the fade callbacks test `if (onEndFade)` later, and a
    // wrapper around nothing would pass that test.
    if (!action) {
        return {};
    }
    return Engine::BindToOwner(owner, std::move(action));
}

// One copy exists per edition, shared by the screens of that edition. `lastScreenOri` stays
// Undefined until the first SetLandscape call fills it from the device.
struct ScreenStatics {
    Engine::Ref<ZADidaz::AdvancedFSM::FSM> gameParentFsm;
    GenericAppState::EScreenOri lastScreenOri = GenericAppState::EScreenOri::Undefined;
};

ScreenStatics& ScreenState(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<ScreenStatics>>()[edition];
}

}  // namespace

GenericAppState::GenericAppState(ZADidaz::ReferenceKey reference) : FSMState(std::move(reference)) {}

// The handlers capture `this` directly, so the registry must not deliver events after the screen
// has gone; it is attached to the screen, and Shutdown unhooks the controls. This has to run
// before a prefab is loaded, because LoadPrefab hooks the controls only when the registry exists.
void GenericAppState::Initialize() {
    FSMState::Initialize();
    m_RegisterUI = ControlRegistry::AddTo(*this);
    m_RegisterUI->InitializeCallbacks(
        [this](Engine::Button& button) { HandleButton(button); },
        [this](Engine::Toggle& toggle, bool isOn) { HandleToggle(toggle, isOn); },
        [this](Engine::InputField& field, const std::string& text) { HandleInputField(field, text); },
        [this](Engine::Slider& slider, float value) { HandleSlider(slider, value); });
}

void GenericAppState::Shutdown() {
    // The UI object goes first, while the registry that hooked its controls is still there.
    UnloadPrefab();
    FSMState::Shutdown();
    // From here on the lock and simulate methods do nothing, and PlayLockedAnimations calls its
    // end action at once.
    m_RegisterUI = nullptr;
}

// Enter and the back-stack entry.

void GenericAppState::Enter() {
    // A screen entered again after it was closed still carries the flag from MarkClosed or Reload,
    // and would drop its control events without this reset.
    m_IsOver = false;
    FSMState::Enter();
    ZADidaz::GameGeneric::Cheat::CheatActivator::OnCheatActivated().Subscribe(this,
                                                                              &GenericAppState::UpdateCheatMarker);
    ZADidaz::GameGeneric::Cheat::CheatActivator::OnCheatDeactivated().Subscribe(this,
                                                                                &GenericAppState::UpdateCheatMarker);
    // The two events report only changes, so the state at the time of entry has to be read once by
    // hand.
    UpdateCheatMarker();
    // The subscriber is a lambda and cannot be named again later, so Exit removes it by its owner
    // with UnsubscribeAll.
    Gameplay::CameraController::OnCameraChanged().Subscribe(this, [this](Engine::Camera*) { UpdateSortingLayer(); });
    RegisterData();
}

// The keys are built with this screen's edition, so each edition's loading, unloading and game
// states are recognised by their own keys. Pop-ups are excluded through the virtual IsPopUpState.
bool GenericAppState::GetsNoEntry() const {
    const ZADidaz::ReferenceKey& key = Reference();
    return key == Key(EGameState::Loading) || key == Key(EGameState::Unloading) || key == Key(EAppState::Game) ||
           IsPopUpState();
}

// Builds a fresh entry from the current machine, level, key and UI object, and copies the stack,
// queue and exit data of the request, so that the back stack can describe how this screen was
// opened. Nothing is pushed here: that happens in FrontToBack or Exit, when the screen is covered
// or left. `GuiPrefab` takes the value m_GuiPrefab has at this moment.
void GenericAppState::RegisterData() {
    if (GetsNoEntry()) {
        return;
    }
    auto entry = std::make_shared<RegisteredState>();
    entry->Fsm = Fsm();
    entry->LevelIndex = BackButtonManager::CurrentLevelIndex(GetEdition());
    entry->Reference = Reference();
    entry->GuiPrefab = m_GuiPrefab;
    // The top record is the request that has just entered this screen.
    if (Fsm() && Fsm()->StateStackCount() > 0) {
        const auto& record = Fsm()->StateStack().front();
        entry->Stack = record->Stack;
        entry->Queue = record->Queue;
        entry->Exit = record->Exit;
    }
    // The entry is stored before the loop check, so the screen and BackButtonManager hold the same
    // object and a change to its ShouldRegister flag is seen by both.
    m_StateRegistration = entry;
    BackButtonManager::ResolveBackTrackingLoop(entry, GetEdition());
}

// Three things must hold: an entry exists, its key is not null, and its flag is still set. Screens
// without an entry therefore pass through Exit and FrontToBack without being pushed.
bool GenericAppState::ShouldRegister() const {
    return m_StateRegistration && !m_StateRegistration->Reference.IsNull() && m_StateRegistration->ShouldRegister;
}

void GenericAppState::SetShouldRegister(bool shouldRegister) {
    if (m_StateRegistration) {
        m_StateRegistration->ShouldRegister = shouldRegister;
    }
}

bool GenericAppState::AddEnterAnimationEndAction(Action /*action*/) {
    return false;
}

void GenericAppState::Exit() {
    FSMState::Exit();
    // A screen that was covered earlier has already been pushed by FrontToBack, which cleared the
    // flag; the test keeps it from being pushed a second time.
    if (ShouldRegister()) {
        BackButtonManager::RegisterState(m_StateRegistration, GetEdition());
    }
    ZADidaz::GameGeneric::Cheat::CheatActivator::OnCheatActivated().Unsubscribe(this,
                                                                                &GenericAppState::UpdateCheatMarker);
    ZADidaz::GameGeneric::Cheat::CheatActivator::OnCheatDeactivated().Unsubscribe(this,
                                                                                  &GenericAppState::UpdateCheatMarker);
    Gameplay::CameraController::OnCameraChanged().UnsubscribeAll(this);
}

void GenericAppState::Back(Action done) {
    // The flag is cleared before the back step starts, because that step can lead to Exit, which
    // would otherwise push the very screen being left.
    SetShouldRegister(false);
    BackButtonManager::OnBackButton(this, std::move(done));
}

// Control events.

bool GenericAppState::IsUnsafeUIEvent() const {
    // One reason is enough to drop an event. The lock belongs to the edition, so a hold taken by
    // another screen of the same edition blocks this one too.
    return !IsTopStateInHierarchy() || m_IsOver || ControlRegistry::IsLockedUIEvents(GetEdition()) ||
           BlackFader::IsFading();
}

// The gate sits here and not in the virtual OnUIButton, so overrides need no check of their own.
// Code that calls OnUIButton directly skips the gate.
void GenericAppState::HandleButton(Engine::Button& button) {
    if (!IsUnsafeUIEvent()) {
        OnUIButton(button);
    }
}

void GenericAppState::HandleToggle(Engine::Toggle& toggle, bool isOn) {
    if (!IsUnsafeUIEvent()) {
        OnUIToggle(toggle, isOn);
    }
}

void GenericAppState::HandleInputField(Engine::InputField& inputField, const std::string& text) {
    if (!IsUnsafeUIEvent()) {
        OnUIInputField(inputField, text);
    }
}

void GenericAppState::HandleSlider(Engine::Slider& slider, float value) {
    if (!IsUnsafeUIEvent()) {
        OnUISlider(slider, value);
    }
}

bool GenericAppState::OnUIButton(Engine::Button& button) {
    // A renderer may remove renderers while it handles the event.
    const std::vector<std::shared_ptr<StateRenderer>> renderers = m_StateRenderers;
    // Renderers are asked in the order they were attached, and the first active one that answers
    // true ends the search. The copied list also keeps a renderer alive if it is removed during
    // the loop; IsActive is asked only when its turn comes.
    for (const std::shared_ptr<StateRenderer>& renderer : renderers) {
        if (renderer->IsActive() && renderer->OnUIButton(button)) {
            return true;
        }
    }
    // The match is case-sensitive and may lie anywhere in the name: "BackButton" and "ShopBack" go
    // back, "backButton" does not. A renderer that answers true prevents this default.
    if (button.GetGameObject()->Name().find("Back") != std::string::npos) {
        Back({});
    }
    // True means that a renderer consumed the click. The default back step also ends here, so an
    // override calling the base cannot tell it from an unhandled button.
    return false;
}

// Works like OnUIButton but has no default action: a toggle that no active renderer takes is
// reported as false for an override to handle. Input fields and sliders follow the same pattern.
bool GenericAppState::OnUIToggle(Engine::Toggle& toggle, bool isOn) {
    const std::vector<std::shared_ptr<StateRenderer>> renderers = m_StateRenderers;
    for (const std::shared_ptr<StateRenderer>& renderer : renderers) {
        if (renderer->IsActive() && renderer->OnUIToggle(toggle, isOn)) {
            return true;
        }
    }
    return false;
}

bool GenericAppState::OnUIInputField(Engine::InputField& inputField, const std::string& text) {
    const std::vector<std::shared_ptr<StateRenderer>> renderers = m_StateRenderers;
    for (const std::shared_ptr<StateRenderer>& renderer : renderers) {
        if (renderer->IsActive() && renderer->OnUIInputField(inputField, text)) {
            return true;
        }
    }
    return false;
}

bool GenericAppState::OnUISlider(Engine::Slider& slider, float value) {
    const std::vector<std::shared_ptr<StateRenderer>> renderers = m_StateRenderers;
    for (const std::shared_ptr<StateRenderer>& renderer : renderers) {
        if (renderer->IsActive() && renderer->OnUISlider(slider, value)) {
            return true;
        }
    }
    return false;
}

void GenericAppState::SimulateButtonPress(std::string_view buttonName) {
    if (m_RegisterUI) {
        m_RegisterUI->SimulateButtonPress(buttonName);
    }
}

void GenericAppState::SimulateButtonPressC(std::string_view buttonName) {
    if (m_RegisterUI) {
        m_RegisterUI->SimulateButtonPressC(buttonName);
    }
}

// Takes a hold on the lock shared by the whole edition, so it needs a matching release, from
// UnlockInputEvents or the registry's UnlockAfterFrames, or the edition's screens stay deaf to
// input.
void GenericAppState::LockInputEvents() {
    if (m_RegisterUI) {
        m_RegisterUI->LockInputEvents();
    }
}

void GenericAppState::UnlockInputEvents() {
    if (m_RegisterUI) {
        m_RegisterUI->UnlockInputEvents();
    }
}

void GenericAppState::PlayLockedAnimations(Engine::GameObject* root, std::string_view animNameToPlay, bool mirrored,
                                           Action onEndAnimation, bool useDelayFromUnlockInputs) {
    // Without a registry there is nothing to play or lock, but the end action still runs, at once,
    // so that a close built on it does not stall.
    if (!m_RegisterUI) {
        if (onEndAnimation) {
            onEndAnimation();
        }
        return;
    }
    // The animation can outlast the screen, so the end action is bound to it. This is what lets
    // callers such as CloseWithAnim capture a plain `this`.
    m_RegisterUI->PlayLockedAnimations(root, animNameToPlay, mirrored, Bound(this, std::move(onEndAnimation)),
                                       useDelayFromUnlockInputs);
}

void GenericAppState::PlayLockedAnimations(std::string_view animNameToPlay, bool mirrored, Action onEndAnimation,
                                           bool useDelayFromUnlockInputs) {
    PlayLockedAnimations(m_GuiPrefab.Get(), animNameToPlay, mirrored, std::move(onEndAnimation),
                         useDelayFromUnlockInputs);
}

// Covered and uncovered.

void GenericAppState::SetInteractable(bool interactable, std::string_view missingWarning) {
    // Expects a UI object: m_GuiPrefab is dereferenced without a test, and both callers check it
    // first. The warning is passed in because the two directions word it differently.
    if (const Engine::Ref<Engine::CanvasGroup> group = m_GuiPrefab->GetComponent<Engine::CanvasGroup>()) {
        group->SetInteractable(interactable);
        return;
    }
    Engine::Log::Warning(missingWarning);
}

void GenericAppState::FrontToBack() {
    FSMState::FrontToBack();
    if (m_GuiPrefab) {
        switch (m_BackgroundBehaviour) {
            case EBackBehaviour::Hidden:
                if (m_PlayAnimWhenHidden) {
                    // The object is hidden only when the mirrored animation has ended, with input
                    // locked until then. The prefab is tested again because it may have been
                    // unloaded while the animation ran.
                    PlayLockedAnimations(m_GuiPrefab.Get(), "", true, [this] {
                        if (m_GuiPrefab) {
                            m_GuiPrefab->SetActive(false);
                        }
                    });
                } else {
                    m_GuiPrefab->SetActive(false);
                }
                break;
            case EBackBehaviour::Inactive:
                SetInteractable(false, "No CanvasGroup found on " + m_GuiPrefab->Name() +
                                           " GuiPrefab root => impossible to make it NOT interactable");
                break;
            case EBackBehaviour::Active:
                break;
        }
        HideUnderLowerScreen();
    }
    // A covered screen is pushed now, not at Exit. Clearing the flag afterwards prevents a second
    // push if the screen leaves while still covered; BackToFront can set it again.
    if (ShouldRegister()) {
        BackButtonManager::RegisterState(m_StateRegistration, GetEdition());
        m_StateRegistration->ShouldRegister = false;
    }
    // A pop-up has covered this screen: the screens inside it do not push themselves while it shows.
    const auto* top = Fsm() ? dynamic_cast<const GenericAppState*>(Fsm()->TopState()) : nullptr;
    if (top && top->IsPopUpState()) {
        for (const std::shared_ptr<FSM>& machine : SubFsmsList()) {
            if (auto* inner = dynamic_cast<GenericAppState*>(machine->TopState());
                inner && inner->m_StateRegistration) {
                inner->m_StateRegistration->ShouldRegister = false;
            }
        }
    }
}

void GenericAppState::HideUnderLowerScreen() {
    // A screen of a lower sorting layer opened over this one would be drawn beneath it, unseen, while it takes the
    // input; this one steps aside until it comes back to the front.
    const auto* top = Fsm() ? dynamic_cast<const GenericAppState*>(Fsm()->TopState()) : nullptr;
    // Equal layers are left alone; only a strictly lower layer on top makes this screen step
    // aside.
    if (!top || top == this || top->m_SortingLayer >= m_SortingLayer) {
        return;
    }
    m_GuiPrefab->SetActive(false);
    // Remembered because the Inactive and Active behaviours never switch the object back on
    // themselves; BackToFront does it for them when this is set.
    m_HiddenUnderLowerScreen = true;
}

void GenericAppState::BackToFront() {
    FSMState::BackToFront();
    if (m_GuiPrefab && m_HiddenUnderLowerScreen) {
        m_GuiPrefab->SetActive(true);
    }
    m_HiddenUnderLowerScreen = false;
    if (m_GuiPrefab) {
        switch (m_BackgroundBehaviour) {
            case EBackBehaviour::Hidden:
                if (m_PlayAnimWhenHidden) {
                    PlayLockedAnimations(m_GuiPrefab.Get(), "", false, [this] {
                        if (m_GuiPrefab) {
                            m_GuiPrefab->SetActive(true);
                        }
                    });
                } else {
                    m_GuiPrefab->SetActive(true);
                }
                break;
            case EBackBehaviour::Inactive:
                SetInteractable(true, "No CanvasGroup found on GuiPrefab root => impossible to make it interactable");
                break;
            case EBackBehaviour::Active:
                break;
        }
    }
    // Only a screen without inner machines becomes eligible for another push on returning to the
    // front. One that hosts inner screens keeps the flag as it was.
    if (SubFsmsList().empty() && m_StateRegistration) {
        m_StateRegistration->ShouldRegister = true;
    }
}

// The UI object.

std::string GenericAppState::ReferenceName() const {
    return ZADidaz::PlainKey(Reference()).ToString();
}

Engine::Ref<Engine::GameObject> GenericAppState::LoadPrefab(EBundle package, std::string_view path,
                                                            std::string_view name, Engine::Transform* parent) {
    // Path and name are joined with no separator, so the path must bring its own: "Menus/" and
    // "Shop" give "Menus/Shop", while "Menus" and "Shop" give "MenusShop".
    const std::string assetName = std::string(path) + std::string(name);
    const Engine::Ref<Engine::GameObject> made =
        ZADidaz::AssetLoader::LoadAsset<Engine::GameObject>(package, assetName, true, true);
    if (made && parent) {
        made->GetTransform()->SetParent(parent, false);
    }
    return made;
}

// Uses up an earlier PreloadPrefab: the object is already hooked and prepared, so showing it is
// enough. The flag is cleared, so a further call while the object exists falls through to the
// named overload, which warns and returns false.
bool GenericAppState::LoadPrefab() {
    if (m_PreloadedPrefab && m_GuiPrefab) {
        m_GuiPrefab->SetActive(true);
        m_PreloadedPrefab = false;
        return true;
    }
    return LoadPrefab(ReferenceName());
}

// A screen holds one UI object at a time. A second load leaves the first untouched; call
// UnloadPrefab before loading another layout. The overload with a name does not look at the
// preload flag, so it also refuses after a preload.
bool GenericAppState::LoadPrefab(const std::string& name) {
    if (m_GuiPrefab) {
        QBLog::LogWithContext("Warning", "You're trying to load two Gui prefabs '" + name + "'", m_GuiPrefab.Get());
        return false;
    }
    const ZADidaz::Finder::TransformRef canvas = ZADidaz::Finder::FindRoot(ERoot::Canvas);
    m_GuiPrefab = LoadPrefab(EBundle::UI, m_PrefabPath, name, canvas.Get());
    if (!m_GuiPrefab) {
        return false;
    }
    // Activation has to come before the controls are registered, because the registry takes
    // inactive buttons but only active toggles, input fields and sliders.
    if (!m_GuiPrefab->ActiveSelf()) {
        QBLog::Log("Warning", "The prefab '" + name + "' wasn't active, fixed!");
        m_GuiPrefab->SetActive(true);
    }
    UpdateSortingLayer();
    if (m_RegisterUI) {
        m_RegisterUI->RegisterUICallback(m_GuiPrefab.Get(), true);
    }
    FontReplacer::ReplaceFont(m_GuiPrefab.Get());
    // Called last, so overrides find the layout active, sorted, hooked and with its fonts
    // replaced.
    OnPrefabLoaded(name);
    return true;
}

void GenericAppState::OnPrefabLoaded(const std::string& /*name*/) {
    Engine::Ref<Engine::GameObject> backButton;
    if (!FindSceneObject(backButton, "BackButton", {}, nullptr, false)) {
        return;
    }
    // The first screen has no way back.
    const bool first = Fsm() && Fsm()->StateStackCount() <= 1;
    // Both conditions are needed: a lone state on this machine can still have earlier screens on
    // the back stack, and then the button stays. Without a machine it stays as well.
    if (first && BackButtonManager::IsRegisteredStatesEmpty(GetEdition())) {
        backButton->SetActive(false);
    }
}

// Hangs an extra layout below the UI object, so the main prefab must be loaded first. Its controls
// are not hooked in this method; OnSubPrefabLoaded is the place where a screen can set it up.
bool GenericAppState::LoadSubPrefab(const std::string& name) {
    if (!m_GuiPrefab) {
        return false;
    }
    const Engine::Ref<Engine::GameObject> sub =
        LoadPrefab(EBundle::UI, m_PrefabPath, name, m_GuiPrefab->GetTransform());
    if (sub) {
        OnSubPrefabLoaded(*sub, name);
    }
    // True means that the screen has a UI object, not that the extra layout was found;
    // OnSubPrefabLoaded runs only when it was.
    return true;
}

void GenericAppState::PreloadPrefab() {
    if (m_GuiPrefab) {
        return;
    }
    // Goes through the full load, so OnPrefabLoaded runs now, during the preload, and not again
    // when LoadPrefab() later shows the object.
    if (LoadPrefab()) {
        m_GuiPrefab->SetActive(false);
        m_PreloadedPrefab = true;
    }
}

// The name counts only while nothing is loaded; otherwise the present object is shown whatever its
// name. Showing it also undoes the non-interactable state that the Inactive behaviour leaves
// behind.
void GenericAppState::ShowPrefab(std::optional<std::string> name) {
    if (!m_GuiPrefab) {
        if (name) {
            LoadPrefab(*name);
        } else {
            LoadPrefab();
        }
        return;
    }
    m_GuiPrefab->SetActive(true);
    if (const Engine::Ref<Engine::CanvasGroup> group = m_GuiPrefab->GetComponent<Engine::CanvasGroup>()) {
        group->SetInteractable(true);
    }
}

void GenericAppState::HidePrefab() {
    if (m_GuiPrefab) {
        m_GuiPrefab->SetActive(false);
    }
}

void GenericAppState::UnloadPrefab() {
    if (m_GuiPrefab) {
        // The controls must be unhooked while the object still exists, since the registry is
        // handed its root. Both members are then reset, so the next LoadPrefab() loads anew and a
        // repeated unload changes nothing.
        if (m_RegisterUI) {
            m_RegisterUI->UnregisterCallback(m_GuiPrefab.Get(), m_LogUnregisteredObjects);
        }
        Engine::Destroy(m_GuiPrefab.Get());
    }
    m_GuiPrefab = nullptr;
    m_PreloadedPrefab = false;
}

void GenericAppState::ActivateGuiPrefab(bool isActive) {
    // Only a real change reaches OnActivateGuiPrefab. ShowPrefab and HidePrefab switch the object
    // without calling that hook.
    if (m_GuiPrefab && m_GuiPrefab->ActiveSelf() != isActive) {
        m_GuiPrefab->SetActive(isActive);
        OnActivateGuiPrefab(isActive);
    }
}

void GenericAppState::UpdateSortingLayer() {
    if (!m_GuiPrefab) {
        return;
    }
    // An m_SortingOrder of 0 counts as set; only an empty one falls back to the position among the
    // siblings. That position can change, so the fallback is read afresh on each call, including
    // those after a camera change.
    const int order = m_SortingOrder.value_or(m_GuiPrefab->GetTransform()->SiblingIndex());
    CanvasUtility::SetSortingOrder(m_GuiPrefab.Get(), m_SortingLayer, order);
}

void GenericAppState::DeactivateObject(std::string_view name) {
    Engine::Ref<Engine::GameObject> found;
    if (FindSceneObject(found, name)) {
        found->SetActive(false);
    }
}

void GenericAppState::DeactivateObjectC(std::string_view text) {
    const ZADidaz::Finder::ObjectRef found = ZADidaz::Finder::FindSceneObjectC(m_GuiPrefab, text);
    if (ZADidaz::EngineExtensions::IsValid(found, text)) {
        found->SetActive(false);
    }
}

void GenericAppState::AdjustSpriteSize(std::string_view spriteName, float overscale, Engine::GameObject* root) {
    Engine::Ref<Engine::Image> image;
    if (ZADidaz::Finder::FindComponent(image, root, spriteName, {}, false, true)) {
        Engine::Transform* transform = image->GetTransform();
        // Multiplies the present scale, so calls add up: starting from 1, an overscale of 1.1
        // applied twice gives 1.21.
        transform->SetLocalScale(transform->LocalScale() * overscale);
    }
}

// Fades, closing and reload.

void GenericAppState::LockedBlackFadeIn(Action onEndFade, float fadeTime) {
    LockInputEvents();
    // The callback holds the registry itself and not the screen. If the screen goes during the
    // fade, the bound action does nothing but the hold is still released. With no registry, no
    // hold was taken and none is released.
    const std::shared_ptr<ControlRegistry> registry = m_RegisterUI;
    BlackFader::FadeIn(
        [registry, onEndFade = Bound(this, std::move(onEndFade))]() mutable {
            if (onEndFade) {
                onEndFade();
            }
            if (registry) {
                // Released after the end action and one frame later, so whatever that action opens
                // or closes starts with the input still locked.
                registry->UnlockAfterFrames(1);
            }
        },
        fadeTime);
}

void GenericAppState::LockedBlackFadeOut(Action onEndFade, float fadeTime, bool useDelayFromUnlockInputs) {
    LockInputEvents();
    const std::shared_ptr<ControlRegistry> registry = m_RegisterUI;
    BlackFader::FadeOut(
        [registry, useDelayFromUnlockInputs, onEndFade = Bound(this, std::move(onEndFade))]() mutable {
            if (registry) {
                // Here the release is arranged before the end action. With 0 frames the hold is
                // gone when the action runs; with 2 frames the action still runs under the lock.
                registry->UnlockAfterFrames(useDelayFromUnlockInputs ? 2 : 0);
            }
            if (onEndFade) {
                onEndFade();
            }
        },
        fadeTime);
}

Engine::Routine GenericAppState::FadeOutAfterOneFrame() {
    // The routine uses `this` again after the wait, so it must not be resumed once the screen has
    // been destroyed.
    co_await Engine::Frames(1);
    LockedBlackFadeOut({}, 0.5f, true);
}

// The flag is set first, so control events are already refused while the listeners of
// OnClosingState run. `done` comes last, because it may move the machine on to another screen.
void GenericAppState::MarkClosed(const Action& done) {
    m_IsOver = true;
    OnClosingState.Raise();
    if (done) {
        done();
    }
}

void GenericAppState::CloseWithAnim(Action done) {
    PlayLockedAnimations("MenuFade", true, [this, done = std::move(done)] { MarkClosed(done); });
}

void GenericAppState::CloseImmediate(Action done) {
    MarkClosed(done);
}

void GenericAppState::CloseWithFade(Action done, float fadeTime) {
    // A plain `this` is enough, because LockedBlackFadeIn binds the action to the screen.
    LockedBlackFadeIn([this, done = std::move(done)] { MarkClosed(done); }, fadeTime);
}

void GenericAppState::CloseWithAnimAndFade(Action done, float fadeTime) {
    // The animation is started and not waited for; only the fade decides when the screen is marked
    // closed, and only the fade locks the input.
    if (m_RegisterUI && m_GuiPrefab) {
        m_RegisterUI->PlayAnimations(m_GuiPrefab.Get(), "", true);
    }
    CloseWithFade(std::move(done), fadeTime);
}

void GenericAppState::CloseWithAnimThenFade(Action done, float fadeTime) {
    // Both stages pass through MarkClosed, so OnClosingState is raised twice, after the animation
    // and again after the fade, while `done` runs once at the very end. Listeners have to cope
    // with the repeat.
    CloseWithAnim([this, done = std::move(done), fadeTime] {
        // The screen stays on its machine until the fade has ended too.
        m_IsOver = false;
        CloseWithFade(done, fadeTime);
    });
}

void GenericAppState::FadeAndReload(Action done, float fadeTime) {
    LockedBlackFadeIn(
        [this, done = std::move(done)] {
            // The scene reload is requested before `done` runs, under a black screen and with the
            // input locked. This path sets m_IsOver through Reload but does not raise
            // OnClosingState.
            Reload();
            if (done) {
                done();
            }
        },
        fadeTime);
}

void GenericAppState::Reload() {
    m_IsOver = true;
    Gameplay::BaseSceneManager::ReloadScene(GetEdition());
}

// State components and renderers.

Engine::GameObject* GenericAppState::RendererRoot(Engine::GameObject* rndRoot, std::string_view rootName) const {
    if (rootName.empty()) {
        return rndRoot;
    }
    const ZADidaz::Finder::ObjectRef named = ZADidaz::Finder::FindSceneObject(rndRoot, rootName);
    ZADidaz::EngineExtensions::IsValid(named, "AppState.AddStateRenderer()." + std::string(rootName));
    // A name that is not found gives null, and AttachRenderer hands that null to SetRoot, so a
    // renderer must be able to take a missing root.
    return named.Get();
}

void GenericAppState::AttachRenderer(const std::shared_ptr<StateRenderer>& renderer, Engine::GameObject* root) {
    renderer->SetRoot(root);
    // The position in this list is the renderer's priority for control events: those attached
    // earlier are asked first.
    m_StateRenderers.push_back(renderer);
}

// The argument must not refer to an element of m_StateRenderers itself, because it is read again
// after the erase.
void GenericAppState::RemoveStateRenderer(const std::shared_ptr<StateRenderer>& renderer) {
    std::erase(m_StateRenderers, renderer);
    RemoveQBComponent(renderer.get());
}

void GenericAppState::RemoveStateRenderers() {
    while (!m_StateRenderers.empty()) {
        // This copy keeps the reference passed below valid: `back()` itself would be erased before
        // RemoveStateRenderer reads it a second time. Renderers go in reverse order of attaching.
        const std::shared_ptr<StateRenderer> last = m_StateRenderers.back();
        RemoveStateRenderer(last);
    }
}

// Screen settings.

void GenericAppState::UpdateCheatMarker() {
    const bool cheating = ZADidaz::GameGeneric::Cheat::CheatActivator::CheatEnabled();
    const ZADidaz::Finder::ObjectRef marker = ZADidaz::Finder::FindSceneObject(m_GuiPrefab, "CheatActivated");
    if (marker) {
        marker->SetActive(cheating);
        marker->GetTransform()->SetAsLastSibling();
    }
    // Runs on every call made while cheats are on, with or without a marker in the layout: at each
    // Enter and at each activation. Overrides of OnCheatActivated must stand repeated calls.
    if (cheating) {
        OnCheatActivated();
    }
}

void GenericAppState::SetLandscape(bool isLandscape) {
    ScreenStatics& statics = ScreenState(GetEdition());
    const Engine::ScreenOrientation current = Engine::Device::Profile().Orientation;
    const bool inLandscape =
        current == Engine::ScreenOrientation::LandscapeLeft || current == Engine::ScreenOrientation::LandscapeRight;
    // The first call of an edition takes the device's orientation as its starting point. On a
    // portrait device, SetLandscape(false) then matches and returns, while SetLandscape(true) goes
    // on, sets LandscapeLeft and calls OnLandscapeChanged(true). An orientation that is neither
    // landscape value counts as portrait here.
    if (statics.lastScreenOri == EScreenOri::Undefined) {
        statics.lastScreenOri = inLandscape ? EScreenOri::Landscape : EScreenOri::Portrait;
    }
    const EScreenOri wanted = isLandscape ? EScreenOri::Landscape : EScreenOri::Portrait;
    // Compares with the last orientation asked for in this edition, not with the device, so
    // repeated requests leave the rotation settings alone and do not call the hook.
    if (wanted == statics.lastScreenOri) {
        return;
    }
    statics.lastScreenOri = wanted;
    ZADidaz::Uninput::ActivateScreenAutoRotate(isLandscape, isLandscape, !isLandscape, !isLandscape);
    const bool inPortrait =
        current == Engine::ScreenOrientation::Portrait || current == Engine::ScreenOrientation::PortraitUpsideDown;
    // The orientation is forced only when the device is turned the other way. One already in
    // LandscapeRight keeps it when landscape is wanted. `current` was read before the rotation
    // settings changed.
    if (inPortrait && isLandscape) {
        Engine::Device::Profile().Orientation = Engine::ScreenOrientation::LandscapeLeft;
    } else if (inLandscape && !isLandscape) {
        Engine::Device::Profile().Orientation = Engine::ScreenOrientation::Portrait;
    }
    OnLandscapeChanged(isLandscape);
}

bool GenericAppState::IsLandscape(Engine::Edition edition) {
    // Answers from the last request, so it is false until the first SetLandscape call of that
    // edition, even on a device held in landscape.
    return ScreenState(edition).lastScreenOri == EScreenOri::Landscape;
}

void GenericAppState::SetSleepTimeOut(bool timeOut) {
    Engine::Device::Profile().SleepTimeout = timeOut ? 30 : Engine::SleepTimeout::NeverSleep;
}

void GenericAppState::MarkGameParentFsm() {
    // Stored under this screen's own edition; GameParentFsm has to be asked with the same edition
    // to get this machine back.
    ScreenState(GetEdition()).gameParentFsm = Fsm();
}

Engine::Ref<ZADidaz::AdvancedFSM::FSM> GenericAppState::GameParentFsm(Engine::Edition edition) {
    return ScreenState(edition).gameParentFsm;
}

void GenericAppState::SetGameParentFsm(Engine::Edition edition, FSM* fsm) {
    ScreenState(edition).gameParentFsm = fsm;
}

}  // namespace QBGame
