/*
 * Runs a pop-up that closes itself when its time is up. Open sets the timer to zero, UpdateScene
 * advances it and TryKeepOpened starts the count again. StartSceneImpl and StopScene block and
 * release input as a pair, both guarded by `blockInputs`, so that flag must stay the same between
 * them.
 */
#include "game/popups/AutoPopUp.h"

#include "engine/core/time/Time.h"
#include "game/screens/layers/LayerHooks.h"

namespace Quorvel {
namespace {

const Engine::Registered<AutoPopUp> c_AutoPopUpType("Quorvel.AutoPopUp");

}  // namespace

void AutoPopUp::Describe(Engine::TypeBuilder<AutoPopUp>& type) {
    type.Field("duration", &AutoPopUp::duration);
    type.Field("blockInputs", &AutoPopUp::blockInputs);
    type.Field("_timer", &AutoPopUp::_timer);
}

void AutoPopUp::Open(bool pausing, bool callbackBeforeLayersChanged, bool /*async*/) {
    // Opening again while open does not restart the timer; TryKeepOpened does.
    if (Opened()) {
        return;
    }
    _timer = 0.0f;
    LayerPopUp::Open(pausing, callbackBeforeLayersChanged, false);
}

void AutoPopUp::StartSceneImpl() {
    // This class blocks and releases input itself.
    ControlInputs = false;
    PopUp::StartSceneImpl();
    if (blockInputs) {
        LayerHooks::CallBlockInput(GetEdition(), true, "Open - AutoPopUp");
    }
}

void AutoPopUp::UpdateScene() {
    LayerPopUp::UpdateScene();
    // With a duration of 2 and frames of 0.5, four updates fill the timer and the fifth closes.
    if (_timer < duration) {
        _timer += Engine::Time::Delta();
    } else {
        Close(false, false);
    }
}

void AutoPopUp::StopScene() {
    PopUp::StopScene();
    if (blockInputs) {
        LayerHooks::CallBlockInput(GetEdition(), false, "OnClosed - AutoPopUp");
    }
}

void AutoPopUp::InitHelpers() {
    // A notice that lets input through keeps the hints of the layer below.
    if (blockInputs) {
        PopUp::InitHelpers();
    }
}

bool AutoPopUp::TryKeepOpened() {
    if (!Opened() || Closing()) {
        return false;
    }
    _timer = 0.0f;
    return true;
}

}  // namespace Quorvel
