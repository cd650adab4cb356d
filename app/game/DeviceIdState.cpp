#include "app/game/DeviceIdState.h"

#include "app/game/StateRegistry.h"
#include "app/save/DeviceId.h"
#include "engine/ui/graphics/Text.h"

namespace QBGame {
namespace {

const StateRegistration c_DeviceIdState(EAppState::DeviceID, [] { return ZADidaz::MakeQBObject<DeviceIdState>(); });

}  // namespace

DeviceIdState::DeviceIdState() : ProjectAppState(AppKey(EAppState::DeviceID, Engine::CreationEdition())) {
    m_PrefabPath = "Menu/";
}

void DeviceIdState::Enter() {
    ShowPrefab();
    ProjectAppState::Enter();
    if (m_PlayAnimAtEnter) {
        PlayLockedAnimations("MenuFade", false, {});
    }
}

void DeviceIdState::OnPrefabLoaded(const std::string& name) {
    ProjectAppState::OnPrefabLoaded(name);
    Engine::Ref<Engine::Text> text;
    if (FindComponent(text, "DeviceID")) {
        text->SetText(DeviceId());
    }
}

void DeviceIdState::Exit() {
    ProjectAppState::Exit();
    HidePrefab();
}

}  // namespace QBGame
