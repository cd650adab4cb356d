/*
 * Counts game time in Update once the scene has started and closes without validate when duration
 * is reached. Open resets the count and blocks input before pushing the layer, and OnClosed
 * releases it.
 */
#include "game/popups/zr2024/AutoPopUp.h"

#include "engine/core/time/Time.h"
#include "game/screens/layers/LayerHooks.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AutoPopUp> c_AutoPopUp2024Type("ZR2024.Quorvel.AutoPopUp");

}  // namespace

void AutoPopUp::Describe(Engine::TypeBuilder<AutoPopUp>& type) {
    type.Field("duration", &AutoPopUp::duration);
    type.Field("blockInputs", &AutoPopUp::blockInputs);
    type.Field("_timer", &AutoPopUp::_timer);
}

void AutoPopUp::Open(bool pausing) {
    if (Opened()) {
        return;
    }
    _timer = 0.0f;
    if (blockInputs) {
        LayerHooks::CallBlockInput(Engine::Edition::ZR2024, true, "Open - AutoPopUp");
    }
    LayerPopUp::Open(pausing);
}

void AutoPopUp::Update() {
    PopUp::Update();
    if (!isStarted) {
        return;
    }
    // With duration 2 and steps of 0.5, four updates bring the timer to 2 and the fifth closes;
    // with duration 0 the first one does.
    if (_timer < duration) {
        _timer += Engine::Time::Delta();
    } else {
        Close(false, false);
    }
}

void AutoPopUp::OnClosed() {
    LayerPopUp::OnClosed();
    // The switch is tested again here, so blockInputs must keep its value from Open to this point
    // for block and release to pair up.
    if (blockInputs) {
        LayerHooks::CallBlockInput(Engine::Edition::ZR2024, false, "OnClosed - AutoPopUp");
    }
}

bool AutoPopUp::TryKeepOpened() {
    if (!Opened() || Closing()) {
        return false;
    }
    _timer = 0.0f;
    return true;
}

}  // namespace Quorvel::ZR2024
