#pragma once

#include "engine/content/Asset.h"
#include "engine/core/object/Ref.h"
#include "game/binding/events/GameEvent.h"

namespace Quorvel::DataAssets::Variables {

/// The score multiplier of a song, as a shared asset. Main thread only.
class MultiplierVariable : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<MultiplierVariable>& type);

    /// Zeroes the three numbers and raises nothing.
    void Init();

    int multiplierValue = 0;
    int multiplierScore = 0;
    float multiplierStepProgress = 0.0f;
    Engine::Ref<Event::GameEvent> multiplierChangedEvent;
};

}  // namespace Quorvel::DataAssets::Variables
