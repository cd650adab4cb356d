#pragma once

#include <memory>

#include "engine/core/device/Device.h"
#include "engine/ui/graphics/Text.h"
#include "framework/object/QBBehaviour.h"
#include "framework/object/QBObject.h"

namespace Gallery {

/// Runs the template's gamepad navigation over a grid of buttons, as on a desktop: it poses as a Windows player, where
/// the controller has its joystick and keyboard sources, and rings the selected button. The arrows, a pad's cross
/// and stick move; Return or the pad's A presses.
class NavigatorGridPanel : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<NavigatorGridPanel>& type);

    void Pressed(std::string label);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ZADidaz::QBObject> m_Input;
    Engine::Ref<Engine::Text> m_Selected;
    Engine::Ref<Engine::Text> m_Last;
    Engine::Ref<Engine::GameObject> m_Grid;
    Engine::Ref<Engine::RectTransform> m_Focus;
    Engine::RuntimePlatform m_PlatformBefore = Engine::RuntimePlatform::Android;
};

}  // namespace Gallery
