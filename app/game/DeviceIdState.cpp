/*
 * Fills the "DeviceID" text of its layout with the device's identity once the layout has loaded,
 * showing the layout on entry and hiding it after the base state's exit.
 */
#include "app/game/DeviceIdState.h"

#include "app/game/StateRegistry.h"
#include "app/save/DeviceId.h"
#include "engine/ui/graphics/Text.h"

namespace QBGame {
namespace {

const StateRegistration c_DeviceIdState(EAppState::DeviceID, [] { return ZADidaz::MakeQBObject<DeviceIdState>(); });

}  // namespace

DeviceIdState::DeviceIdState() : MenuState(EAppState::DeviceID) {}

void DeviceIdState::Enter() {
    ShowPrefab();
    MenuState::Enter();
}

void DeviceIdState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    Engine::Ref<Engine::Text> text;
    // A layout without that text stays as it is.
    if (FindComponent(text, "DeviceID")) {
        text->SetText(DeviceId());
    }
}

void DeviceIdState::Exit() {
    MenuState::Exit();
    HidePrefab();
}

}  // namespace QBGame
