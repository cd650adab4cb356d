#pragma once

#include "engine/ui/graphics/Text.h"
#include "framework/object/QBBehaviour.h"

namespace Gallery {

/// Shows what the SampleMain's machine and touch input are doing, over the edition's menu background.
class ApplicationPanel : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ApplicationPanel>& type);

    void OpenPopUp();
    void EnterFaultyState();
    void SwitchEdition();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ShowBackground();

    Engine::Ref<Engine::Text> m_Stack;
    Engine::Ref<Engine::Text> m_Gesture;
    Engine::Ref<Engine::Text> m_Touch;
    Engine::Ref<Engine::Text> m_BackgroundName;
    Engine::Ref<Engine::GameObject> m_Background;
    Engine::Edition m_EditionBefore = Engine::ActiveEdition();
};

}  // namespace Gallery
