#pragma once

#include <vector>

#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Gradient.h"
#include "engine/core/math/Vector.h"
#include "engine/core/reflection/TypeOf.h"

namespace Engine {

/// A number picked anew for each particle. In content one number, or `[min, max]`.
struct RandomRange {
    static void Describe(TypeBuilder<RandomRange>& type);

    RandomRange(float value = 0.0f) : Min(value), Max(value) {}
    RandomRange(float min, float max) : Min(min), Max(max) {}

    float Pick() const;

    float Min;
    float Max;
};

enum class ParticleSpace { Local, World };

/// Times are seconds and angles degrees.
struct ParticleMain {
    static void Describe(TypeBuilder<ParticleMain>& type);

    /// The greatest start size; setting it scales the range.
    float StartSizeMultiplier() const { return StartSize.Max; }
    void SetStartSizeMultiplier(float size);

    float Duration = 5.0f;
    bool Loop = true;
    bool PlayOnAwake = true;
    RandomRange StartLifetime = 5.0f;
    RandomRange StartSpeed = 5.0f;
    RandomRange StartSize = 1.0f;
    RandomRange StartRotation;
    RandomRange RotationSpeed;
    Color StartColor = Color::White();
    /// When there are any, each particle multiplies its start colour by one of them.
    std::vector<Color> Palette;
    Vector3 Gravity{};  // in the space of the simulation
    float Drag = 0.0f;  // the share of its speed that a particle loses in a second
    Gradient ColorOverLifetime;
    AnimationCurve SizeOverLifetime;  // without keys the size stays
    int MaxParticles = 1000;
    ParticleSpace Space = ParticleSpace::Local;
    bool UseUnscaledTime = false;
};

/// `Count` particles at `Time` into each round, `Cycles` times in all; 0 cycles never end.
struct ParticleBurstSetting {
    static void Describe(TypeBuilder<ParticleBurstSetting>& type);

    float Time = 0.0f;
    int Count = 30;
    int Cycles = 1;
    float Interval = 0.01f;
};

struct ParticleEmission {
    static void Describe(TypeBuilder<ParticleEmission>& type);

    float RateOverTime = 10.0f;  // for each second
    std::vector<ParticleBurstSetting> Bursts;
};

/// Particles leave a sphere and a circle (in the xy plane) outwards, a cone and a box upwards.
enum class ParticleShapeKind { Sphere, Circle, Cone, Box };

struct ParticleShape {
    static void Describe(TypeBuilder<ParticleShape>& type);

    /// Where a particle starts and which way it heads, in the emitter's space.
    void Pick(Vector3& position, Vector3& direction) const;

    ParticleShapeKind Kind = ParticleShapeKind::Sphere;
    float Radius = 0.0f;
    float Angle = 25.0f;  // of a cone, from its axis
    Vector3 Size{1.0f};   // of a box
};

}  // namespace Engine
