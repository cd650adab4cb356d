#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class Button;
class Component;
class Graphic;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace Engine

namespace QBGame::UI {

class RegisterUI;

/// Base of the template's self-contained panels: it hooks every control below its object to its four handlers
/// through a registry of its own, finds its parts by name and hears when the level is created. A handler that takes
/// a control answers true, so that its base stops looking.
class BaseUI : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<BaseUI>& type);

    static void SetActive(Engine::GameObject* object, bool active);
    static void SetActive(Engine::Component* component, bool active);
    static void SetText(Engine::Text* text, const std::string& value, bool localize);
    static void SetColor(Engine::Graphic* graphic, Engine::Color color);
    /// Its world position over the screen size; zero for none.
    static Engine::Vector2 GetRelativePosition(const Engine::Component* component);

    void DeactivateObject(std::string_view name);
    void DeactivateObjectC(std::string_view name);
    void SimulateButtonPress(std::string_view name);
    void SimulateButtonPressC(std::string_view text);
    void LockInputEvents();
    void UnlockInputEvents();

    const std::shared_ptr<RegisterUI>& Registry() const { return m_RegisterUI; }

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnLevelCreated() {}
    virtual void FindComponents() {}
    /// Takes a button whose name holds "PullData", and pulls the design data.
    virtual bool OnUIButton(Engine::Button& button);
    virtual bool OnUIToggle(Engine::Toggle& /*toggle*/, bool /*isOn*/) { return false; }
    virtual bool OnUIInputField(Engine::InputField& /*field*/, const std::string& /*text*/) { return false; }
    virtual bool OnUISlider(Engine::Slider& /*slider*/, float /*value*/) { return false; }

    std::shared_ptr<RegisterUI> m_RegisterUI;
};

}  // namespace QBGame::UI
