#pragma once

#include <span>
#include <vector>

#include "engine/graphics/effects/ParticleSettings.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Position and velocity are in the space of the simulation.
struct Particle {
    Vector3 Position{};
    Vector3 Velocity{};
    float StartLifetime = 1.0f;
    float RemainingLifetime = 1.0f;
    float StartSize = 1.0f;
    float Rotation = 0.0f;
    float RotationSpeed = 0.0f;
    Color StartColor = Color::White();
};

/// Emits and moves particles after each frame's updates; the ParticleSystemRenderer beside it draws them. Playing,
/// stopping and clearing reach the systems below it too, unless told not to.
class ParticleSystem : public Behaviour {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    ParticleMain& Main() { return m_Main; }
    const ParticleMain& Main() const { return m_Main; }
    ParticleEmission& Emission() { return m_Emission; }
    ParticleShape& Shape() { return m_Shape; }

    /// Starts from time 0, unless it is emitting already.
    void Play(bool withChildren = true);
    /// Ends the emission; the living particles run their course.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool IsEmitting() const { return m_Emitting; }
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
    /// Seconds into the present round.
    float Time() const { return m_Time; }

    /// Adds particles now, as far as there is room.
    void Emit(int count);

    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    std::span<const Particle> Particles() const { return m_Particles; }
    /// Copies as many living particles as fit, and answers how many.
    int GetParticles(std::span<Particle> buffer) const;
    /// Replaces the living particles.
    void SetParticles(std::span<const Particle> particles);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::vector<Ref<ParticleSystem>> Addressed(bool withChildren);
    void Move(float seconds);
    void EmitFor(float seconds);
    void EmitBursts(float from, float to);

    ParticleMain m_Main;
    ParticleEmission m_Emission;
    ParticleShape m_Shape;
    std::vector<Particle> m_Particles;
    bool m_Emitting = false;
    float m_Time = 0.0f;
    float m_Owed = 0.0f;  // the fraction of a particle that the rate has earned
};

}  // namespace Engine
