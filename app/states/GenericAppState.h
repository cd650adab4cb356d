#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/states/AppStateKeys.h"
#include "app/ui/ECanvasSortingLayer.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Routine.h"
#include "framework/fsm/FSMState.h"

namespace Engine {
class Button;
class Toggle;
class InputField;
class Slider;
}  // namespace Engine

namespace QBGame {

class ControlRegistry;
class StateRenderer;
struct RegisteredState;

/// The base of every screen, pop-up and flow state. It owns the screen's UI object (loaded from the UI package under
/// the canvas root, named after the key), routes its control events to the handlers below (renderers first, then a
/// default "Back"), keeps the screen's back-stack entry, and fades, closes and reloads with the input locked.
///
/// The class is the same in both editions; what each edition keeps for itself (the game parent machine, the last
/// orientation) is kept per edition. Main thread only.
class GenericAppState : public ZADidaz::AdvancedFSM::FSMState {
public:
    enum class EBackBehaviour { Active, Inactive, Hidden };
    enum class EScreenOri { Portrait, Landscape, Undefined };

    using Action = std::function<void()>;
    using FSM = ZADidaz::AdvancedFSM::FSM;

    explicit GenericAppState(ZADidaz::ReferenceKey reference);

    void Initialize() override;
    void Shutdown() override;
    void Enter() override;
    void Exit() override;

    /// Raised once a closing operation has marked the screen over.
    Engine::Event<> OnClosingState;

    // The UI object.
    bool LoadPrefab();
    bool LoadPrefab(const std::string& name);
    static Engine::Ref<Engine::GameObject> LoadPrefab(EBundle package, std::string_view path, std::string_view name,
                                                      Engine::Transform* parent);
    bool LoadSubPrefab(const std::string& name);
    virtual void PreloadPrefab();
    void ShowPrefab(std::optional<std::string> name = {});
    void HidePrefab();
    void UnloadPrefab();
    void ActivateGuiPrefab(bool isActive);
    template <class T>
    void ActivateParentGuiPrefab(bool isActive);
    void UpdateSortingLayer();
    void DeactivateObject(std::string_view name);
    void DeactivateObjectC(std::string_view text);
    static void AdjustSpriteSize(std::string_view spriteName, float overscale, Engine::GameObject* root);

    // Control events.
    /// Not in front anywhere in the hierarchy, over, locked or under a fading black screen.
    bool IsUnsafeUIEvent() const;
    virtual bool OnUIButton(Engine::Button& button);
    virtual bool OnUIToggle(Engine::Toggle& toggle, bool isOn);
    virtual bool OnUIInputField(Engine::InputField& inputField, const std::string& text);
    virtual bool OnUISlider(Engine::Slider& slider, float value);
    void SimulateButtonPress(std::string_view buttonName);
    void SimulateButtonPressC(std::string_view buttonName);
    void LockInputEvents();
    void UnlockInputEvents();
    void PlayLockedAnimations(Engine::GameObject* root, std::string_view animNameToPlay, bool mirrored,
                              Action onEndAnimation, bool useDelayFromUnlockInputs = true);
    void PlayLockedAnimations(std::string_view animNameToPlay, bool mirrored, Action onEndAnimation,
                              bool useDelayFromUnlockInputs = true);
    std::shared_ptr<ControlRegistry> GetRegisterUI() const { return m_RegisterUI; }

    // Fades, closing and reload.
    void LockedBlackFadeIn(Action onEndFade, float fadeTime);
    void LockedBlackFadeOut(Action onEndFade, float fadeTime, bool useDelayFromUnlockInputs);
    Engine::Routine FadeOutAfterOneFrame();
    void CloseWithAnim(Action done);
    void CloseImmediate(Action done);
    void CloseWithFade(Action done, float fadeTime);
    void CloseWithAnimAndFade(Action done, float fadeTime);
    void CloseWithAnimThenFade(Action done, float fadeTime);
    void FadeAndReload(Action done, float fadeTime);
    void FadeAndReload() { FadeAndReload({}, 0.5f); }
    virtual void Reload();

    // The back stack.
    virtual void RegisterData();
    virtual void Back(Action done);
    std::shared_ptr<RegisteredState> GetStateRegistration() const { return m_StateRegistration; }
    void SetShouldRegister(bool shouldRegister);
    /// Runs `action` once when the screen's entry animation ends. Only menu screens have one: the base answers false
    /// and runs nothing.
    virtual bool AddEnterAnimationEndAction(Action action);
    /// Pop-ups get no back-stack entry.
    virtual bool IsPopUpState() const { return false; }

    // State components and renderers.
    template <class T>
    std::shared_ptr<T> AddStateComp();
    template <class T>
    std::shared_ptr<T> AddStateRenderer(Engine::GameObject* rndRoot, std::string_view rootName = {});
    void RemoveStateRenderer(const std::shared_ptr<StateRenderer>& renderer);
    template <class T>
    void RemoveStateRenderer(std::shared_ptr<T>& rendererSlot);
    void RemoveStateRenderers();

    // Screen settings.
    void SetLandscape(bool isLandscape);
    static bool IsLandscape(Engine::Edition edition);
    static void SetSleepTimeOut(bool timeOut);
    void MarkGameParentFsm();
    static Engine::Ref<FSM> GameParentFsm(Engine::Edition edition);
    static void SetGameParentFsm(Engine::Edition edition, FSM* fsm);

protected:
    void FrontToBack() override;
    void BackToFront() override;

    virtual void OnPrefabLoaded(const std::string& name);
    virtual void OnSubPrefabLoaded(Engine::GameObject& /*subObject*/, const std::string& /*name*/) {}
    virtual void OnLandscapeChanged(bool /*isLandscape*/) {}
    virtual void OnActivateGuiPrefab(bool /*isActive*/) {}
    virtual void OnCheatActivated() {}

    /// This key's name, without its edition: the default name of the layout.
    std::string ReferenceName() const;
    /// The key of this screen's line: `AppKey(value, GetEdition())`.
    template <class E>
    ZADidaz::ReferenceKey Key(E value) const {
        return AppKey(value, GetEdition());
    }

    bool m_LogUnregisteredObjects = true;
    bool m_PreloadedPrefab = false;
    std::string m_PrefabPath;
    EBackBehaviour m_BackgroundBehaviour = EBackBehaviour::Inactive;
    std::vector<std::shared_ptr<StateRenderer>> m_StateRenderers;
    bool m_PlayAnimAtEnter = true;
    bool m_PlayAnimWhenHidden = true;
    std::shared_ptr<ControlRegistry> m_RegisterUI;
    ECanvasSortingLayer m_SortingLayer = ECanvasSortingLayer::Default;
    std::optional<int> m_SortingOrder;
    std::shared_ptr<RegisteredState> m_StateRegistration;

private:
    /// Hides the UI object while a screen of a lower sorting layer is on top.
    void HideUnderLowerScreen();

    bool m_HiddenUnderLowerScreen = false;
    bool ShouldRegister() const;
    bool GetsNoEntry() const;
    Engine::GameObject* RendererRoot(Engine::GameObject* rndRoot, std::string_view rootName) const;
    void AttachRenderer(const std::shared_ptr<StateRenderer>& renderer, Engine::GameObject* root);
    void UpdateCheatMarker();
    void MarkClosed(const Action& done);
    void SetInteractable(bool interactable, std::string_view missingWarning);

    void HandleButton(Engine::Button& button);
    void HandleToggle(Engine::Toggle& toggle, bool isOn);
    void HandleInputField(Engine::InputField& inputField, const std::string& text);
    void HandleSlider(Engine::Slider& slider, float value);
};

template <class T>
void GenericAppState::ActivateParentGuiPrefab(bool isActive) {
    for (FSM* machine = Fsm(); machine;) {
        FSMState* enclosing = machine->Parent();
        if (!enclosing) {
            return;
        }
        if (T* match = dynamic_cast<T*>(enclosing)) {
            match->ActivateGuiPrefab(isActive);
            return;
        }
        machine = enclosing->Fsm();
    }
}

template <class T>
std::shared_ptr<T> GenericAppState::AddStateComp() {
    return AddQBComponent<T>();
}

template <class T>
std::shared_ptr<T> GenericAppState::AddStateRenderer(Engine::GameObject* rndRoot, std::string_view rootName) {
    std::shared_ptr<T> renderer = AddQBComponent<T>();
    AttachRenderer(renderer, RendererRoot(rndRoot, rootName));
    return renderer;
}

template <class T>
void GenericAppState::RemoveStateRenderer(std::shared_ptr<T>& rendererSlot) {
    RemoveStateRenderer(std::static_pointer_cast<StateRenderer>(rendererSlot));
    rendererSlot = nullptr;
}

}  // namespace QBGame
