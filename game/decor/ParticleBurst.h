#pragma once

#include "engine/core/math/Color.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/variables/Families.h"

namespace Quorvel {

/// Sets a particle system up for a single burst of `particlesNumber` particles, or, with `UseCycleEmit`, that many
/// bursts of one spread over the system's current playing time, and plays it. Scene content triggers it. Main
/// thread only.
class ParticleBurst : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ParticleBurst>& type);

    /// Plays only when there is something to emit.
    void BurstParticles();
    /// Clears the particles and stops the system; a plain operation for content to call.
    void onDisable();

    Engine::Ref<Engine::ParticleSystem> ps;
    bool BurstToggle = false;
    DataAssets::Variables::IntReference particlesNumber{0};
    float particlesSize = 0.0f;
    float particlesSpeed = 1.0f;
    bool UseColor = false;
    Engine::Color particlesColor = Engine::Color::White();
    bool UseCycleEmit = false;
};

}  // namespace Quorvel
