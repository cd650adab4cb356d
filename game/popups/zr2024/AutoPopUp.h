#pragma once

#include "game/popups/zr2024/LayerPopUp.h"

namespace Quorvel::ZR2024 {

/// A 2024 layer pop-up that closes itself after `duration` seconds of game time. Unless `blockInputs` is off, input
/// is blocked from the open call to the end of closing. Main thread only.
class AutoPopUp : public LayerPopUp {
public:
    static void Describe(Engine::TypeBuilder<AutoPopUp>& type);

    void Open(bool pausing) override;
    void OnClosed() override;
    bool TryKeepOpened();

    float duration = 0.0f;
    bool blockInputs = true;

protected:
    void Update() override;

    float _timer = 0.0f;
};

}  // namespace Quorvel::ZR2024
