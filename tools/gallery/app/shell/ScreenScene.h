#pragma once

#include <memory>
#include <string>

#include "framework/fsm/FSM.h"
#include "framework/object/QBBehaviour.h"

namespace Gallery {

/// Runs screens of the app that no flow of the app opens (the credits, the side menu, the notification banner, the
/// pause screen, the information pop-up, the rating and end-of-level pop-ups, the test screens) on a machine of its
/// own, on the scene's canvas, with the UI toolkit installed. `screen` names what it shows. Main thread only.
class ScreenScene : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ScreenScene>& type);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Open();
    void Reopen();
    void StartSideMenu();
    void StartTestScreens();

    std::string m_Screen;
    std::shared_ptr<ZADidaz::AdvancedFSM::FSM> m_Machine;
    Engine::Ref<Engine::GameObject> m_Again;  // the way to open a closed screen again
};

}  // namespace Gallery
