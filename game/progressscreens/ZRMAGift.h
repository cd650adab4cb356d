#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/controls/Slider.h"

namespace Quorvel {

/// One step of the season gift track: a tick once the step is reached and a slider for the progress from the step
/// before. Made from a template by `ZRMABar`. Main thread only.
class ZRMAGift : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ZRMAGift>& type);

    /// The slider is full when the step needs what the step before needed, else it takes the share of the way from
    /// `previousStepValueNeeded` to `valueNeeded`, which it clamps.
    void RenderData(bool isCheck, float valueNeeded, float previousStepValueNeeded, float currentValue);

    Engine::Ref<Engine::GameObject> checkIcon;
    Engine::Ref<Engine::Slider> slider;
};

}  // namespace Quorvel
