/*
 * Simulates an emitter's particles in one step late in each frame. The step first ages, moves and
 * removes the living ones and then emits, so a newborn stays at its start until the next step. The
 * rate and the bursts both go through Emit, which keeps within MaxParticles and fills in each
 * particle from the settings. The clock m_Time, the carry m_Owed and the flag m_Emitting last
 * between frames; Play restarts them, while Stop drops just the flag.
 */
#include "engine/graphics/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/effects/ParticleSystemRenderer.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

const Registered<ParticleSystem> c_ParticleSystemType;

// Floors for values from content. A Duration of 0 would make rounds take no time, so a looping
// system would never leave EmitFor; an Interval of 0 would be divided by.
constexpr float c_ShortestRound = 0.05f;
constexpr float c_ShortestBurstInterval = 0.0001f;
constexpr float c_LongestParticleStep = 1.0f / 3.0f;

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Requires<ParticleSystemRenderer>();
    type.Field("m_Main", &ParticleSystem::m_Main);
    type.Field("m_Emission", &ParticleSystem::m_Emission);
    type.Field("m_Shape", &ParticleSystem::m_Shape);
    type.Method("Play", [](ParticleSystem& system) { system.Play(); });
    type.Method("Stop", [](ParticleSystem& system) { system.Stop(); });
    type.Method("Clear", [](ParticleSystem& system) { system.Clear(); });
    type.Method("Emit", &ParticleSystem::Emit);
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Addressed(bool withChildren) {
    return withChildren ? GetComponentsInChildren<ParticleSystem>(true) : std::vector<Ref<ParticleSystem>>{this};
}

void ParticleSystem::Play(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Addressed(withChildren)) {
        if (!system->m_Emitting && system->GetGameObject()->ActiveInHierarchy()) {
            system->m_Emitting = true;
            system->m_Time = 0.0f;
            system->m_Owed = 0.0f;
        }
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Addressed(withChildren)) {
        system->m_Emitting = false;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Addressed(withChildren)) {
        system->m_Particles.clear();
    }
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const size_t count = std::min(buffer.size(), m_Particles.size());
    std::copy_n(m_Particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    particles = particles.first(std::min<size_t>(particles.size(), std::max(m_Main.MaxParticles, 0)));
    m_Particles.assign(particles.begin(), particles.end());
}

void ParticleSystem::OnEnable() {
    if (m_Main.PlayOnAwake) {
        Play(false);
    }
}

// Without Stop the flag would stay set, and Play at the next enabling would let the old clock run
// on.
void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
}

void ParticleSystem::LateUpdate() {
    const float seconds = m_Main.UseUnscaledTime ? Engine::Time::UnscaledDelta() : Engine::Time::Delta();
    Move(std::min(seconds, c_LongestParticleStep));
    EmitFor(std::min(seconds, c_LongestParticleStep));
}

void ParticleSystem::Move(float seconds) {
    // The exponential makes drag independent of the frame rate: two half steps multiply to the
    // factor of a whole one. Drag 1 keeps about 0.37 of the speed over a second.
    const float kept = std::exp(-m_Main.Drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.Velocity = (particle.Velocity + m_Main.Gravity * seconds) * kept;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.RotationSpeed * seconds;
        particle.RemainingLifetime -= seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.RemainingLifetime <= 0.0f; });
}

// Splits the step where a round ends. With Duration 5, m_Time 4.99 and 0.03 seconds, a looping
// system emits for 0.01, returns to 0 and emits for the other 0.02; one that doesn't loop stops at
// 5.
void ParticleSystem::EmitFor(float seconds) {
    const float duration = std::max(m_Main.Duration, c_ShortestRound);
    while (m_Emitting && seconds > 0.0f) {
        const bool endsRound = m_Time + seconds >= duration;
        const float until = endsRound ? duration : m_Time + seconds;
        const float step = std::max(until - m_Time, 0.0f);
        // At 10 a second, a frame of 0.016 earns 0.16 particles; the seventh brings the sum to
        // 1.12, so one is emitted and 0.12 stays owed.
        m_Owed += m_Emission.RateOverTime * step;
        Emit(static_cast<int>(m_Owed));
        m_Owed -= std::trunc(m_Owed);
        EmitBursts(m_Time, until);
        m_Emitting = m_Main.Loop || !endsRound;
        m_Time = endsRound && m_Main.Loop ? 0.0f : until;
        seconds = endsRound ? seconds - step : 0.0f;
    }
}

// Emits the cycles that begin at or after `from` and before `to`, so one on the border of two
// steps fires once. For a single cycle at Time 0 with Interval 0.01, a step from 0 to 0.016 counts
// 0 before it and ceil(1.6) = 2, clamped to 1, by its end: one is due.
void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurstSetting& burst : m_Emission.Bursts) {
        const auto cyclesBefore = [&burst](float time) {
            const float cycles = std::ceil((time - burst.Time) / std::max(burst.Interval, c_ShortestBurstInterval));
            return std::clamp(cycles, 0.0f, burst.Cycles > 0 ? static_cast<float>(burst.Cycles) : HUGE_VALF);
        };
        const float due = (cyclesBefore(to) - cyclesBefore(from)) * static_cast<float>(burst.Count);
        // Capped while still a float, as casting a value beyond int's range is undefined.
        Emit(static_cast<int>(std::min(due, static_cast<float>(m_Main.MaxParticles))));
    }
}

void ParticleSystem::Emit(int count) {
    for (count = std::min(count, m_Main.MaxParticles - ParticleCount()); count > 0; --count) {
        Particle& particle = m_Particles.emplace_back();
        m_Shape.Pick(particle.Position, particle.Velocity);
        particle.Velocity *= m_Main.StartSpeed.Pick();
        // In world space the object's transform is applied once, at birth, so the particle doesn't
        // follow the object afterwards.
        if (m_Main.Space == ParticleSpace::World) {
            particle.Position = GetTransform()->TransformPoint(particle.Position);
            particle.Velocity = GetTransform()->TransformVector(particle.Velocity);
        }
        particle.RemainingLifetime = particle.StartLifetime = m_Main.StartLifetime.Pick();
        particle.StartSize = m_Main.StartSize.Pick();
        particle.Rotation = m_Main.StartRotation.Pick();
        particle.RotationSpeed = m_Main.RotationSpeed.Pick();
        particle.StartColor = m_Main.StartColor;
        if (!m_Main.Palette.empty()) {
            particle.StartColor *= m_Main.Palette[Random::Range(0, static_cast<int>(m_Main.Palette.size()))];
        }
    }
}

}  // namespace Engine
