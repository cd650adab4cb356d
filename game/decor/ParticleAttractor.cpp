/*
 * Pulls the live particles of a system towards a target, or towards one another, by editing their
 * positions every frame. `InitQv` must have found the particle system and sized the buffer first;
 * until then `Update` does nothing. Each frame copies the particles out, applies the listed kinds
 * in order to the same buffer, so that their effects add up, and writes the live ones back.
 */
#include "game/decor/ParticleAttractor.h"

#include <span>

#include "engine/core/math/Random.h"
#include "engine/core/math/VectorMath.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Transform.h"

namespace Quorvel {
namespace {

const Engine::Registered<particleAttractor> c_ParticleAttractorType("Quorvel.particleAttractor");

using Kind = particleAttractor::eParticleType;

}  // namespace

void particleAttractor::Describe(Engine::TypeBuilder<particleAttractor>& type) {
    type.Field("target", &particleAttractor::target);
    type.Field("Type", &particleAttractor::Type);
    type.Field("speedMin", &particleAttractor::speedMin);
    type.Field("speedMax", &particleAttractor::speedMax);
    type.Field("autoInit", &particleAttractor::autoInit);
    type.Method("InitQv", &particleAttractor::InitQv);
}

void particleAttractor::Awake() {
    if (autoInit) {
        InitQv();
    }
}

void particleAttractor::InitQv() {
    ps = GetComponent<Engine::ParticleSystem>();
    if (ps) {
        // The buffer takes the maximum of this moment; call `InitQv` again to fit it to a changed
        // one.
        m_Particles.assign(static_cast<std::size_t>(std::max(0, ps->Main().MaxParticles)), Engine::Particle{});
    }
}

Engine::Vector3 particleAttractor::TargetPosition() const {
    const Engine::Vector3 world = target->Position();
    // Particle positions are relative to the system in local space, so the target has to be
    // brought into the same space before the two are compared.
    if (ps->Main().Space == Engine::ParticleSpace::Local) {
        return ps->GetTransform()->InverseTransformPoint(world);
    }
    return world;
}

void particleAttractor::Update() {
    if (!ps) {
        return;
    }
    numParticlesAlive = ps->GetParticles(m_Particles);
    // One draw per frame, shared by all particles and kinds.
    speed = Engine::Random::Range(speedMin, speedMax);
    step = speed * Engine::Time::Delta();
    const auto alive = static_cast<std::size_t>(numParticlesAlive);
    for (const Kind kind : Type) {
        // Self needs no target; the others skip a missing one.
        if (kind != Kind::Self && !target) {
            continue;
        }
        const Engine::Vector3 goal = kind == Kind::Self ? Engine::Vector3{} : TargetPosition();
        for (std::size_t j = 0; j < alive; ++j) {
            Engine::Vector3& p = m_Particles[j].Position;
            switch (kind) {
                case Kind::Linear:
                    // Here `step` is a share of the remaining way: 0.1 at a distance of 10 moves
                    // the particle by 1, and it slows as it gets nearer.
                    p += (goal - p) * step;
                    break;
                case Kind::Move:
                    // Here `step` is a distance, so the pace does not depend on how far the goal
                    // is.
                    p = Engine::VectorMath::MoveTowards(p, goal, step);
                    break;
                case Kind::Self:
                    // The last record of a full buffer has no next one and stays.
                    if (j + 1 < m_Particles.size()) {
                        p = Engine::VectorMath::SlerpUnclamped(p, m_Particles[j + 1].Position, step);
                    }
                    break;
                case Kind::Spherical:
                    p = Engine::VectorMath::SlerpUnclamped(p, goal, step);
                    break;
            }
        }
    }
    ps->SetParticles(std::span<const Engine::Particle>(m_Particles.data(), alive));
}

}  // namespace Quorvel
