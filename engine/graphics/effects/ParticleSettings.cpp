/*
 * Registers the particle settings under their names for reflection and holds the small
 * calculations on them: picking a number from a range, rescaling the start size and choosing where
 * a particle starts and which way it heads.
 */
#include "engine/graphics/effects/ParticleSettings.h"

#include <cmath>

#include "engine/core/math/Random.h"
#include "engine/core/math/VectorMath.h"
#include "engine/core/reflection/Node.h"

namespace Engine {

void RandomRange::Describe(TypeBuilder<RandomRange>& type) {
    type.Field("min", &RandomRange::Min);
    type.Field("max", &RandomRange::Max);
    // Lets a single number stand in for a pair of min and max. For any other node the range is
    // left untouched and false is returned.
    type.Reader([](RandomRange& range, const Node& node, ReadContext&) {
        if (node.IsScalar()) {
            range = node.AsFloat();
        }
        return node.IsScalar();
    });
}

// A fixed value draws no random number, so it doesn't advance the random sequence.
float RandomRange::Pick() const {
    return Min == Max ? Min : Random::Range(Min, Max);
}

void ParticleMain::Describe(TypeBuilder<ParticleMain>& type) {
    type.Field("duration", &ParticleMain::Duration);
    type.Field("loop", &ParticleMain::Loop);
    type.Field("playOnAwake", &ParticleMain::PlayOnAwake);
    type.Field("startLifetime", &ParticleMain::StartLifetime);
    type.Field("startSpeed", &ParticleMain::StartSpeed);
    type.Field("startSize", &ParticleMain::StartSize);
    type.Field("startRotation", &ParticleMain::StartRotation);
    type.Field("rotationSpeed", &ParticleMain::RotationSpeed);
    type.Field("startColor", &ParticleMain::StartColor);
    type.Field("palette", &ParticleMain::Palette);
    type.Field("gravity", &ParticleMain::Gravity);
    type.Field("drag", &ParticleMain::Drag);
    type.Field("colorOverLifetime", &ParticleMain::ColorOverLifetime);
    type.Field("sizeOverLifetime", &ParticleMain::SizeOverLifetime);
    type.Field("maxParticles", &ParticleMain::MaxParticles);
    type.Field("space", &ParticleMain::Space);
    type.Field("useUnscaledTime", &ParticleMain::UseUnscaledTime);
}

// Keeps the proportion of smallest to largest: 2 to 4 set to 10 becomes 5 to 10. A maximum of 0
// has no proportion, so both ends become the new size. Setting 0 therefore loses the spread for
// later calls.
void ParticleMain::SetStartSizeMultiplier(float size) {
    StartSize = {StartSize.Max == 0.0f ? size : StartSize.Min / StartSize.Max * size, size};
}

void ParticleBurstSetting::Describe(TypeBuilder<ParticleBurstSetting>& type) {
    type.Field("time", &ParticleBurstSetting::Time);
    type.Field("count", &ParticleBurstSetting::Count);
    type.Field("cycles", &ParticleBurstSetting::Cycles);
    type.Field("interval", &ParticleBurstSetting::Interval);
}

void ParticleEmission::Describe(TypeBuilder<ParticleEmission>& type) {
    type.Field("rateOverTime", &ParticleEmission::RateOverTime);
    type.Field("bursts", &ParticleEmission::Bursts);
}

void ParticleShape::Describe(TypeBuilder<ParticleShape>& type) {
    type.Field("kind", &ParticleShape::Kind);
    type.Field("radius", &ParticleShape::Radius);
    type.Field("angle", &ParticleShape::Angle);
    type.Field("size", &ParticleShape::Size);
}

// The disc point is drawn before the kind is known, so boxes and spheres use up that randomness
// too.
void ParticleShape::Pick(Vector3& position, Vector3& direction) const {
    const Vector2 disc = Random::InsideUnitCircle();
    switch (Kind) {
        case ParticleShapeKind::Circle:
            position = Vector3(disc, 0.0f) * Radius;
            direction = VectorMath::Normalized(Vector3(disc, 0.0f));
            break;
        case ParticleShapeKind::Cone: {
            const Vector3 across(disc.x, 0.0f, disc.y);
            // The tilt grows from the axis outwards: with an angle of 30, a point halfway to the
            // rim leans 15 degrees.
            const float tilt = glm::radians(Angle) * glm::length(disc);
            position = across * Radius;
            direction = VectorMath::Normalized(across) * std::sin(tilt) + VectorMath::Up * std::cos(tilt);
            break;
        }
        case ParticleShapeKind::Box:
            // Centred on the origin, reaching half the size each way.
            position = (Vector3{Random::Value(), Random::Value(), Random::Value()} - 0.5f) * Size;
            direction = VectorMath::Up;
            break;
        default:
            direction = Random::OnUnitSphere();
            // Volume grows with the cube of the radius, so the cube root spreads points evenly: a
            // value of 0.125 gives half the radius, which encloses an eighth of the volume.
            position = direction * Radius * std::cbrt(Random::Value());
    }
}

}  // namespace Engine
