#pragma once

#include <string>
#include <vector>

#include "engine/ui/events/EventHandlers.h"
#include "game/ui/ButtonDisplay.h"

namespace Quorvel {

class UIKeyboard;

/// A key of the on-screen keyboard, made from a template by the keyboard. It reports its selection and its press to
/// the keyboard, and shows its selected-objects once it is selected and scrolled into view. Content binds the
/// button's click to `OnClick`. Main thread only.
class BaseUIKeyboardButton : public ButtonDisplay, public Engine::ISelectHandler, public Engine::IDeselectHandler {
public:
    static void Describe(Engine::TypeBuilder<BaseUIKeyboardButton>& type);

    void OnSelect(Engine::BaseEventData& event) override;
    void OnDeselect(Engine::BaseEventData& event) override;
    void OnClick();
    void OnScrollEnded();
    void ActivateButtonSelectedObjects(bool active);

    /// The key's value as written in the template.
    const std::string& Value() const { return m_Value; }
    void SetValue(std::string value) { m_Value = std::move(value); }
    Engine::Text* LabelText() const { return Label().Get(); }
    Engine::Button* KeyButton() const { return GetButton().Get(); }

    Engine::Ref<UIKeyboard> keyboard;
    bool topRow = false;
    std::vector<Engine::Ref<Engine::GameObject>> buttonSelectedObjects;

private:
    std::string m_Value;
};

}  // namespace Quorvel
