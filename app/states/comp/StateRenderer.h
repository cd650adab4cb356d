#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/states/comp/StateComp.h"
#include "engine/scene/GameObject.h"
#include "framework/scene/Finder.h"

namespace Engine {
class Button;
class Toggle;
class InputField;
class Slider;
}  // namespace Engine

namespace QBGame {

class GenericAppState;

/// A component that owns one part of its screen's UI object, its root. It sees the screen's control events before
/// the screen does, while its root is active, and gets a front update while its screen is in front of the whole
/// hierarchy, a background update otherwise. Root-dependent set-up belongs in OnSetRoot: a renderer is initialised
/// before its root is known. Main thread only.
class StateRenderer : public StateComp {
public:
    void Initialize() override;
    void Shutdown() override;
    void Update() override;
    /// Shows or hides the root; the renderer's own update flag stays.
    void SetActive(bool isActive) override;

    void SetRoot(Engine::GameObject* root);
    Engine::GameObject* Root() const { return m_Root.Get(); }
    /// The root exists and is active itself.
    bool IsActive() const;
    GenericAppState* ParentState() const;

    virtual void FrontToBack();
    virtual void BackToFront();
    virtual bool OnUIButton(Engine::Button& button);
    virtual bool OnUIToggle(Engine::Toggle& toggle, bool isOn);
    virtual bool OnUIInputField(Engine::InputField& inputField, const std::string& text);
    virtual bool OnUISlider(Engine::Slider& slider, float value);

    void RegisterUICallback(Engine::GameObject* object, bool logError);
    void UnregisterUICallback(Engine::GameObject* object, bool logError);
    void SimulateButtonPress(std::string_view buttonName);
    void SimulateButtonPressC(std::string_view buttonName);

    /// Below `root`, by default below the renderer's root; a missing name is logged.
    bool FindGameObject(Engine::Ref<Engine::GameObject>& result, std::string_view name,
                        std::optional<bool> setActive = {}, Engine::GameObject* root = nullptr) const;

    template <class T>
    bool FindComponent(Engine::Ref<T>& component, std::string_view name, std::optional<bool> setActive = {},
                       Engine::GameObject* root = nullptr) const {
        return ZADidaz::Finder::FindComponent(component, root ? root : Root(), name, setActive, false, true);
    }

    using StateComp::AddStateRenderer;

    /// A nested renderer on the object of that name below `parentRoot`, by default below this renderer's root.
    template <class T>
    std::shared_ptr<T> AddStateRenderer(std::string_view rootName, Engine::GameObject* parentRoot = nullptr) {
        return StateComp::AddStateRenderer<T>(NamedRoot(rootName, parentRoot));
    }

protected:
    virtual void OnSetRoot() {}
    virtual void BackgroundUpdate() {}
    virtual void FrontUpdate() {}

private:
    Engine::GameObject* NamedRoot(std::string_view rootName, Engine::GameObject* parentRoot) const;

    Engine::Ref<Engine::GameObject> m_Root;
    Engine::Ref<GenericAppState> m_ParentState;
};

}  // namespace QBGame
