#pragma once

#include "game/popups/LayerPopUp.h"

namespace Quorvel {

/// A layer pop-up that closes itself after `duration` seconds of game time and, unless `blockInputs` is off,
/// blocks input and clears the hints while it runs. Main thread only.
class AutoPopUp : public LayerPopUp {
public:
    static void Describe(Engine::TypeBuilder<AutoPopUp>& type);

    /// Always pushes at once, whatever `async` says.
    void Open(bool pausing, bool callbackBeforeLayersChanged, bool async) override;
    void StartSceneImpl() override;
    void UpdateScene() override;
    void StopScene() override;
    void InitHelpers() override;
    /// Restarts the countdown; false when the pop-up is not open or is closing.
    bool TryKeepOpened();

    float duration = 0.0f;
    bool blockInputs = true;

protected:
    float _timer = 0.0f;
};

}  // namespace Quorvel
