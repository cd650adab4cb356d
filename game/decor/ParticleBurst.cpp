/*
 * Rewrites the particle system's settings from the fields at every trigger, replaces its burst
 * list, then starts it. Field changes therefore show at the next call, and what was written stays
 * on the system afterwards. With no system set, bursting logs an error and disabling does nothing.
 */
#include "game/decor/ParticleBurst.h"

#include "engine/core/log/Log.h"

namespace Quorvel {
namespace {

const Engine::Registered<ParticleBurst> c_ParticleBurstType("Quorvel.ParticleBurst");

}  // namespace

void ParticleBurst::Describe(Engine::TypeBuilder<ParticleBurst>& type) {
    type.Field("ps", &ParticleBurst::ps);
    type.Field("BurstToggle", &ParticleBurst::BurstToggle);
    type.Field("particlesNumber", &ParticleBurst::particlesNumber);
    type.Field("particlesSize", &ParticleBurst::particlesSize);
    type.Field("particlesSpeed", &ParticleBurst::particlesSpeed);
    type.Field("UseColor", &ParticleBurst::UseColor);
    type.Field("particlesColor", &ParticleBurst::particlesColor);
    type.Field("UseCycleEmit", &ParticleBurst::UseCycleEmit);
    type.Method("BurstParticles", &ParticleBurst::BurstParticles);
    type.Method("onDisable", &ParticleBurst::onDisable);
}

void ParticleBurst::BurstParticles() {
    if (!ps) {
        Engine::Log::Error("ParticleBurst.BurstParticles() failed - There is no particle system", this);
        return;
    }
    const int count = particlesNumber.Value();
    Engine::ParticleMain& main = ps->Main();
    main.SetStartSizeMultiplier(particlesSize);
    main.Loop = false;
    // Without `UseColor` the start colour is left alone, so one written by an earlier call stays
    // in force.
    if (UseColor) {
        main.StartColor = particlesColor;
    }
    Engine::ParticleBurstSetting burst;
    burst.Time = 0.0f;
    burst.Count = UseCycleEmit ? 1 : count;
    burst.Cycles = 1;
    if (UseCycleEmit) {
        burst.Cycles = count;
        // A larger `particlesSpeed` widens the gap: at speed 1, time 2 and 4 particles it is 1 *
        // (2 / 4) = 0.5, at speed 2 it is 1. The zero test avoids a division by zero.
        burst.Interval = count != 0 ? particlesSpeed * (ps->Time() / static_cast<float>(count)) : 0.0f;
    }
    // Assigning the whole list keeps repeated calls from piling up bursts.
    ps->Emission().Bursts = {burst};
    if (count != 0) {
        ps->Play();
    }
}

void ParticleBurst::onDisable() {
    if (!ps) {
        return;
    }
    ps->Clear();
    ps->Stop();
}

}  // namespace Quorvel
