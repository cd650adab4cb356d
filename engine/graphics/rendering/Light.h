#pragma once

#include "engine/core/math/Color.h"
#include "engine/graphics/gpu/GpuProgram.h"
#include "engine/graphics/rendering/Drawable.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

enum class LightType { Spot, Directional, Point, Ambient };

/// Lights what lit shaders draw, shining along its object's z axis. It casts no shadows. A surface takes the first
/// four lights that reach its layer, and the last ambient one. Where none reaches, a soft light shines from above the
/// camera, so that nothing is ever black.
class Light : public Behaviour {
public:
    static void Describe(TypeBuilder<Light>& type);

    LightType Type() const { return m_Type; }
    void SetType(LightType type) { m_Type = type; }
    /// Of an ambient light, the colour from above.
    const Engine::Color& Color() const { return m_Color; }
    void SetColor(const Engine::Color& color) { m_Color = color; }
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    /// Where a point or spot light has faded out.
    float Range() const { return m_Range; }
    void SetRange(float range) { m_Range = range; }
    /// One bit for each layer that it reaches.
    int CullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }

    /// Gives the program in use the lights for a layer.
    static void BindLights(const GpuProgram& program, const RenderView& view, int layer);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector4 Energy(const Engine::Color& color) const;

    LightType m_Type = LightType::Directional;
    Engine::Color m_Color = Engine::Color::White();
    Engine::Color m_GroundColor{0.4f, 0.36f, 0.42f};  // of an ambient light, from below
    float m_Intensity = 1.0f;
    float m_Range = 10.0f;
    float m_SpotAngle = 30.0f;  // degrees, from edge to edge
    int m_CullingMask = -1;
};

}  // namespace Engine
