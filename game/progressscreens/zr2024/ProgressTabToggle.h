#pragma once

#include "engine/core/object/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Quorvel::ZR2024 {

class ProgressScreen;

/// One tab of the 2024 progress screen: a toggle that shows its page while on. Its animator's "IsOn" follows the
/// toggle while the screen lets the tabs switch. Main thread only.
class ProgressTabToggle : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ProgressTabToggle>& type);

    bool IsOn() const;
    void SetIsOn(bool isOn);
    /// Shows or hides the page and raises `onToggleSelection`; nothing without a page.
    void OnToggle(bool isOn);

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::GameObject> tabToActivate;
    Engine::Event<bool> onToggleSelection;
    Engine::Ref<ProgressScreen> controllerScreen;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Quorvel::ZR2024
