/*
 * Polls the keyboard each update and switches whole canvases or their menu objects on and off.
 * Both switches walk the canvas scalers of the loaded scene roots. The menu state and its event
 * are process-wide, so other code can query, switch or subscribe without holding a component.
 */
#include "app/toolkit/behaviours/TrailerHelper.h"

#include "engine/core/object/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "framework/scene/Finder.h"

namespace QBGame {
namespace {

const Engine::Registered<TrailerHelper> c_TrailerHelperType;

struct TrailerStatics {
    bool hideMenu = false;
    TrailerHelper::OnHideMenuDelegate onHideMenu;
};

TrailerStatics& TrailerState() {
    return Engine::ProcessState<TrailerStatics>();
}

// Gathers the scalers into a list before the callers change any object. Inactive ones have to be
// in it, or a second press could not bring back what the first one hid.
std::vector<Engine::Ref<Engine::CanvasScaler>> AllScalers() {
    std::vector<Engine::Ref<Engine::CanvasScaler>> scalers;
    for (const Engine::Ref<Engine::GameObject>& root : Engine::Scenes::Roots()) {
        for (const auto& scaler : root->GetComponentsInChildren<Engine::CanvasScaler>(true)) {
            scalers.push_back(scaler);
        }
    }
    return scalers;
}

}  // namespace

bool TrailerHelper::HideMenu() {
    return TrailerState().hideMenu;
}

TrailerHelper::OnHideMenuDelegate& TrailerHelper::OnHideMenu() {
    return TrailerState().onHideMenu;
}

void TrailerHelper::Update() {
    QBBehaviour::Update();
    if (!Engine::Input::GetKey(Engine::KeyCode::U)) {
        return;
    }
    // The two checks are independent, so F and M pressed in the same frame with U held both take
    // effect.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::F)) {
        SwitchVisibilityAllUIs();
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::M)) {
        SwitchVisibilityMenuUI();
    }
}

void TrailerHelper::SwitchVisibilityAllUIs() {
    for (const Engine::Ref<Engine::CanvasScaler>& scaler : AllScalers()) {
        // Flips each object's own flag rather than a shared one, so canvases that start in
        // different states stay different after the switch.
        scaler->GetGameObject()->SetActive(!scaler->GetGameObject()->ActiveSelf());
    }
}

void TrailerHelper::SwitchVisibilityMenuUI() {
    TrailerState().hideMenu = !TrailerState().hideMenu;
    for (const Engine::Ref<Engine::CanvasScaler>& scaler : AllScalers()) {
        for (const auto& menu : ZADidaz::Finder::FindSceneObjects(scaler->GetGameObject(), "Menu", false)) {
            // Menus follow the shared flag, so they end up in the same state whatever they were
            // before.
            menu->SetActive(!TrailerState().hideMenu);
        }
    }
    // Raised last, so that handlers find the menus already switched.
    TrailerState().onHideMenu.Raise(TrailerState().hideMenu);
}

}  // namespace QBGame
