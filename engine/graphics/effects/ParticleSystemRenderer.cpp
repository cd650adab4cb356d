/*
 * Turns the particles of the system beside it into one mesh of squares, rebuilt at each draw
 * because they face the camera of that view. PartCount answers 0 while there is nothing to show;
 * Draw relies on the system being there. Bounds and Draw place particles through the same helper,
 * so they agree on the space.
 */
#include "engine/graphics/effects/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/core/math/VectorMath.h"
#include "engine/core/object/ProcessState.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

const Registered<ParticleSystemRenderer> c_ParticleSystemRendererType;

struct ParticleTextures {
    Ref<Texture2D> SoftDot;
};

// Makes the dot on first use and keeps it in the process state, so renderers share it.
Texture* SoftDotTexture() {
    constexpr int side = 64;
    Ref<Texture2D>& dot = ProcessState<ParticleTextures>().SoftDot;
    if (!dot) {
        dot = Texture2D::Create(side, side, TextureFormat::Alpha8);
        for (int pixel = 0; pixel < side * side; ++pixel) {
            // Distance of the pixel's centre from the middle, in half sides: pixel 0 lies at 0.5 *
            // 2 / 64 - 1 = -0.984 on its axis. Up to 0.25 the dot is solid, and from 1 on, corners
            // included, it is clear.
            const float reach = glm::length((Vector2(pixel % side, pixel / side) + 0.5f) * (2.0f / side) - 1.0f);
            dot->SetPixel(pixel % side, pixel / side,
                          Color::White().WithAlpha(1.0f - glm::smoothstep(0.25f, 1.0f, reach)));
        }
    }
    return dot;
}

Vector3 WorldPositionOf(const Particle& particle, const ParticleSystem& system) {
    const bool local = system.Main().Space == ParticleSpace::Local;
    return local ? system.GetTransform()->TransformPoint(particle.Position) : particle.Position;
}

}  // namespace

void ParticleSystemRenderer::Describe(TypeBuilder<ParticleSystemRenderer>& type) {
    type.Field("m_Texture", &ParticleSystemRenderer::m_Texture);
}

int ParticleSystemRenderer::PartCount() const {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    return system && system->ParticleCount() > 0 ? 1 : 0;
}

Bounds ParticleSystemRenderer::Bounds() const {
    Engine::Bounds bounds(GetTransform()->Position(), Vector3(0.0f));
    if (const Ref<ParticleSystem> system = GetComponent<ParticleSystem>()) {
        for (const Particle& particle : system->Particles()) {
            bounds.Encapsulate(WorldPositionOf(particle, *system));
        }
    }
    return bounds;
}

void ParticleSystemRenderer::Draw(const RenderView& view, int part) {
    const ParticleSystem& system = *GetComponent<ParticleSystem>();
    const ParticleMain& main = system.Main();
    const Matrix4x4 eye = glm::inverse(view.View);
    const float scale = std::abs(GetTransform()->LossyScale().x);
    m_Geometry.Clear();
    for (const Particle& particle : system.Particles()) {
        // Age runs from 0 at birth to 1 at death: with 3.75 of 5 seconds left it is 0.25. A start
        // lifetime of 0 counts as fully aged, which avoids the division.
        const float age =
            particle.StartLifetime > 0.0f ? 1.0f - particle.RemainingLifetime / particle.StartLifetime : 1.0f;
        const float growth = main.SizeOverLifetime.keys.empty() ? 1.0f : main.SizeOverLifetime.Evaluate(age);
        const float angle = glm::radians(particle.Rotation);
        // Rotates the camera's axes within the picture plane. At 0 degrees `right` is the camera's
        // right; at 90 it is the camera's up, and `up` is its left.
        const Vector2 turn = Vector2(std::cos(angle), std::sin(angle)) * particle.StartSize * growth * scale;
        const Vector3 right = eye[0] * turn.x + eye[1] * turn.y;
        const Vector3 up = eye[1] * turn.x - eye[0] * turn.y;
        const Vector3 centre = WorldPositionOf(particle, system);
        const Color32 tint = particle.StartColor * main.ColorOverLifetime.Evaluate(age);
        const auto corner = [&](float u, float v) {
            return SurfaceVertex{centre + right * (u - 0.5f) + up * (v - 0.5f), -eye[2], {u, v}, {}, tint};
        };
        m_Geometry.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    }
    m_Geometry.Upload();
    Texture* texture = m_Texture ? m_Texture.Get() : MaterialOf(part).MainTexture().Get();
    // The corners are in world space already, hence the identity matrix.
    m_Geometry.Draw(view, LookOf(part, Matrix4x4(1.0f), texture ? texture : SoftDotTexture()));
}

}  // namespace Engine
