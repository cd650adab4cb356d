#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/Canvas.h"

namespace Quorvel::ZR2024 {

/// The page of a 2024 progress tab; it fades in whenever it is shown. Main thread only.
class ProgressTab : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ProgressTab>& type);

    /// Not used by the code.
    Engine::Ref<Engine::Canvas> canvas;

protected:
    void OnEnable() override;
};

}  // namespace Quorvel::ZR2024
