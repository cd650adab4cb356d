#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Draws the live particles of its own particle system towards a target every frame, in one or more ways applied in
/// turn, at a speed drawn each frame between `speedMin` and `speedMax` (per scaled second). Main thread only.
class particleAttractor : public Engine::Behaviour {
public:
    enum class eParticleType : std::int32_t { Linear = 0, Move = 1, Self = 2, Spherical = 3 };

    static void Describe(Engine::TypeBuilder<particleAttractor>& type);

    /// Takes its own particle system and makes room for as many particles as it may hold.
    void InitQv();

    Engine::Ref<Engine::ParticleSystem> ps;
    std::vector<Engine::Particle> m_Particles;
    Engine::Ref<Engine::Transform> target;
    std::vector<eParticleType> Type;
    float speed = 0.0f;
    float speedMin = 0.0f;
    float speedMax = 5.0f;
    std::int32_t numParticlesAlive = 0;
    float step = 0.0f;
    bool autoInit = false;

protected:
    void Awake() override;
    void Update() override;

private:
    /// The target in the particle system's own space.
    Engine::Vector3 TargetPosition() const;
};

}  // namespace Quorvel
