#pragma once

#include <memory>

#include "engine/ui/graphics/Text.h"
#include "framework/object/QBBehaviour.h"
#include "framework/object/QBObject.h"

namespace QBGame::Inputs {
class VirtualSixAxis;
class VirtualSixAxisLogger;
}  // namespace QBGame::Inputs

namespace Gallery {

/// Swings a phone through the air and shows what a motion controller in its hand would read, with a game clock of
/// its own; the logger beside it records those readings to a file.
class MotionPanel : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<MotionPanel>& type);

    void ToggleRecording();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::shared_ptr<ZADidaz::QBObject> m_Clock;
    Engine::Ref<Engine::GameObject> m_Phone;
    Engine::Ref<QBGame::Inputs::VirtualSixAxis> m_Motion;
    Engine::Ref<QBGame::Inputs::VirtualSixAxisLogger> m_Logger;
    Engine::Ref<Engine::Text> m_Acceleration;
    Engine::Ref<Engine::Text> m_Turn;
    Engine::Ref<Engine::Text> m_Recording;
    Engine::Ref<Engine::Text> m_RecordLabel;
};

}  // namespace Gallery
