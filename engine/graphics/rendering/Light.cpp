/*
 * Keeps a list of the enabled lights and packs those that reach a given layer into a shader
 * program's uniforms. Lights join and leave the list as they are enabled and disabled, and
 * BindLights walks it in that order, so the earliest enabled win the few places there are. Ambient
 * light travels apart from the others, as a sky and a ground colour.
 */
#include "engine/graphics/rendering/Light.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/object/ProcessState.h"
#include "engine/graphics/rendering/LayerMaskReader.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

const Registered<Light> c_LightType;

constexpr size_t c_LightsPerSurface = 4;
constexpr Vector4 c_DefaultSky{0.36f, 0.36f, 0.42f, 0.0f};
constexpr Vector4 c_DefaultGround{0.18f, 0.15f, 0.19f, 0.0f};
// -1 is the cosine of 180 degrees, a half angle that takes in every direction.
constexpr Vector4 c_NoCone{0.0f, 0.0f, 0.0f, -1.0f};

// Plain pointers that own nothing: a light must leave in OnDisable before it is destroyed.
struct EnabledLights {
    std::vector<Light*> All;
};

}  // namespace

void Light::Describe(TypeBuilder<Light>& type) {
    // Not "type", which in content names the component.
    type.Field("m_Kind", &Light::m_Type);
    type.Field("m_Color", &Light::m_Color);
    type.Field("m_GroundColor", &Light::m_GroundColor);
    type.Field("m_Intensity", &Light::m_Intensity);
    type.Field("m_Range", &Light::m_Range);
    type.Field("m_SpotAngle", &Light::m_SpotAngle);
    type.Field("m_CullingMask", &Light::m_CullingMask);
    type.Shorthand<Node>("layers", [](Light& light, const Node& names) { light.m_CullingMask = ReadLayerMask(names); });
}

void Light::OnEnable() {
    ProcessState<EnabledLights>().All.push_back(this);
}

void Light::OnDisable() {
    std::erase(ProcessState<EnabledLights>().All, this);
}

Vector4 Light::Energy(const Engine::Color& color) const {
    // The colour is squared before it is scaled, so the result grows evenly with intensity: a
    // channel of 0.5 at intensity 2 gives 0.25 * 2 = 0.5.
    return (color * color).ToVector4() * m_Intensity;
}

void Light::BindLights(const GpuProgram& program, const RenderView& view, int layer) {
    static const ShaderProperty s_Count = "u_LightCount";
    static const ShaderProperty s_Places = "u_LightPlaces";
    static const ShaderProperty s_Colors = "u_LightColors";
    static const ShaderProperty s_Cones = "u_LightCones";
    static const ShaderProperty s_Sky = "u_AmbientSky";
    static const ShaderProperty s_Ground = "u_AmbientGround";
    // A program without a light count takes no lighting, so nothing is gathered for it.
    if (!program.Find(s_Count)) {
        return;
    }
    std::array<Vector4, c_LightsPerSurface> places{};
    std::array<Vector4, c_LightsPerSurface> colors{};
    std::array<Vector4, c_LightsPerSurface> cones{c_NoCone, c_NoCone, c_NoCone, c_NoCone};
    size_t count = 0;
    const Light* ambient = nullptr;
    for (const Light* light : ProcessState<EnabledLights>().All) {
        if (((light->m_CullingMask >> (layer & 31)) & 1) == 0) {
            continue;
        }
        // Ambient light uses up none of the four places; with several, the last enabled one
        // counts.
        if (light->m_Type == LightType::Ambient) {
            ambient = light;
        } else if (count < c_LightsPerSurface) {
            const Transform& placement = *light->GetTransform();
            // The last component tells the kinds apart: 0 with a direction towards the light, or
            // one over the range with a position, so a range of 10 gives 0.1. The lower limit
            // keeps a range of zero from dividing by zero.
            places[count] = light->m_Type == LightType::Directional
                                ? Vector4(-placement.Forward(), 0.0f)
                                : Vector4(placement.Position(), 1.0f / std::max(light->m_Range, 1e-3f));
            if (light->m_Type == LightType::Spot) {
                // The angle spans the whole cone, hence the half: 60 degrees gives cos 30, about
                // 0.87.
                cones[count] = {placement.Forward(), std::cos(glm::radians(light->m_SpotAngle) / 2.0f)};
            }
            // The count goes up last, because place, cone and colour share one index.
            colors[count++] = light->Energy(light->m_Color);
        }
    }
    // With no light at all for this layer, a fixed one shines from the upper left behind the eye.
    // The inverse view turns it into world space, so it follows the camera, and the zero keeps the
    // camera's position out of it. An ambient light alone is enough to prevent it.
    if (count == 0 && !ambient) {
        places[count] = glm::inverse(view.View) * Vector4(-0.4f, 0.55f, -0.75f, 0.0f);
        colors[count++] = {0.75f, 0.72f, 0.68f, 0.0f};
    }
    program.Set(s_Count, Vector4(static_cast<float>(count)));
    program.Set(s_Places, places);
    program.Set(s_Colors, colors);
    program.Set(s_Cones, cones);
    program.Set(s_Sky, ambient ? ambient->Energy(ambient->m_Color) : c_DefaultSky);
    program.Set(s_Ground, ambient ? ambient->Energy(ambient->m_GroundColor) : c_DefaultGround);
}

}  // namespace Engine
