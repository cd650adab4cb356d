#pragma once

#include "engine/scene/Behaviour.h"

namespace Gallery {

/// Shows the shared UI with a title and fills its two hint bars, so that the gallery shows ordered and appended
/// hints side by side.
class HintBarsDemo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<HintBarsDemo>& type);

    void ShowHints();
    /// As a screen's stop does: hints removed, title emptied, shared UI transparent.
    void HideSharedUI();

protected:
    void Start() override;
};

}  // namespace Gallery
