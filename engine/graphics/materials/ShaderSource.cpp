/*
 * Puts together the vertex and fragment GLSL of a program from constant text pieces, around a
 * shader's own `Shade()`. A variant picks the mesh or the flat pieces, and its features and the
 * keywords become macros that switch parts of them on. The pieces lean on each other: the inputs
 * of a fragment stage repeat the outputs of its vertex stage, the library reads those inputs,
 * `Shade()` may call both, and `main` comes last because it calls `Shade()`. Nothing is compiled
 * here, so a mistake in a piece shows when the driver reads the text.
 */
#include "engine/graphics/materials/ShaderSource.h"

#include <fmt/format.h>

namespace Engine {

namespace {

// `#version` has to come before everything else in GLSL ES, so both stages begin with this piece,
// even ahead of the macros. The precision line is needed because a fragment stage has no default
// for floats.
constexpr std::string_view c_GlslHeader = "#version 300 es\nprecision highp float;\n";

// `a_UV` carries two UV channels, the first in `xy` and the second in `zw`. The normal leaves here
// at whatever length the matrix gives it; `SurfaceNormal()` normalises it for each pixel, which
// interpolation would make necessary anyway.
constexpr std::string_view c_MeshVertexStage = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_UV;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_NormalMatrix;
uniform mat4 u_ViewProjection;
out vec2 v_UV;
out vec2 v_UV2;
out vec4 v_Color;
out vec3 v_Position;
out vec3 v_Normal;

void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_UV = a_UV.xy;
    v_UV2 = a_UV.zw;
    v_Color = a_Color;
    v_Position = world.xyz;
    v_Normal = mat3(u_NormalMatrix) * a_Normal;
    gl_Position = u_ViewProjection * world;
}
)";

// `Paint()` applies the tiling in `_MainTex_ST.xy` before the offset in `zw`: with (2, 2, 0.5, 0),
// the UV (0.25, 0.25) reads the texture at (1.0, 0.5).
constexpr std::string_view c_MeshInputs = R"(
in vec2 v_UV;
in vec2 v_UV2;
in vec4 v_Color;
in vec3 v_Position;
in vec3 v_Normal;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

vec4 Paint() {
    return v_Color * texture(_MainTex, v_UV * _MainTex_ST.xy + _MainTex_ST.zw);
}
)";

// The colour goes out as `Shade()` returns it, whereas the flat `main` multiplies it by its alpha
// first.
constexpr std::string_view c_MeshMain = R"(
void main() {
    o_Color = Shade();
}
)";

// Positions go straight to the view-projection, with no model matrix, so they must be in world
// space already. `a_Box` holds the offset from the shape's centre, which is interpolated, and the
// half size, which is not. The `flat` outputs take their value from one vertex of each triangle,
// so all corners of a shape must carry the same ones.
constexpr std::string_view c_FlatVertexStage = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec4 a_OutlineColor;
layout(location = 4) in vec4 a_Box;
layout(location = 5) in vec4 a_Radii;
layout(location = 6) in vec4 a_Style;
uniform mat4 u_ViewProjection;
out vec2 v_UV;
out vec4 v_Color;
out vec3 v_Position;
out vec2 v_FromCentre;
flat out vec2 v_HalfSize;
flat out vec4 v_OutlineColor;
flat out vec4 v_Radii;
flat out vec4 v_Style;

void main() {
    v_UV = a_UV;
    v_Color = a_Color;
    v_Position = a_Position;
    v_FromCentre = a_Box.xy;
    v_HalfSize = a_Box.zw;
    v_OutlineColor = a_OutlineColor;
    v_Radii = a_Radii;
    v_Style = a_Style;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";

// `v_UV2` and `v_Normal` are stood in for here, so that the library and a `Shade()` written for
// meshes still compile. `Paint()` leaves `_MainTex_ST` unused. Premultiplied texels are divided by
// their alpha because `main` multiplies by it again; the floor of 1e-3 avoids a division by zero.
// For distances, an alpha of 0.5 is the edge, `v_Style.x` moves it outwards and `v_Style.y`
// softens it. `FLAT_DISTANCES` has no effect without `FLAT_TEXTURED`, which encloses it.
constexpr std::string_view c_FlatInputs = R"(
in vec2 v_UV;
in vec4 v_Color;
in vec3 v_Position;
in vec2 v_FromCentre;
flat in vec2 v_HalfSize;
flat in vec4 v_OutlineColor;
flat in vec4 v_Radii;
flat in vec4 v_Style;
#define v_UV2 v_UV
const vec3 v_Normal = vec3(0.0, 0.0, -1.0);
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

// v_Style.z tells how the texture is read: 0 not at all, 1 as it is, 2 premultiplied, 3 as distances.
vec4 Paint() {
#ifdef FLAT_TEXTURED
    vec4 texel = texture(_MainTex, v_UV);
#ifdef FLAT_DISTANCES
    float width = fwidth(texel.a) * 0.75 + 2.0 * v_Style.y + 1e-5;
    texel.a = v_Style.z > 2.5 ? clamp((texel.a - 0.5 + v_Style.x) / width + 0.5, 0.0, 1.0) : texel.a;
#endif
    texel.rgb /= abs(v_Style.z - 2.0) < 0.5 ? max(texel.a, 1e-3) : 1.0;
    return v_Style.z > 0.5 ? v_Color * texel : v_Color;
#else
    return v_Color;
#endif
}
)";

// Colours are premultiplied first, so that shapes and clips can fade all four channels with one
// factor. `Inside` gives 0.5 on an edge and 1 from half a pixel within. `BoxDistance` takes the
// radius for negative x and positive y from `radii.x`, then `y`, `z` and `w` clockwise with y
// upwards. `FLAT_ROUNDED_CLIP` uses `clipPixel`, which the `FLAT_CLIP` block declares, so a
// variant with the rounded clip must have the plain one too. The noise scales with alpha, so clear
// pixels stay clear.
constexpr std::string_view c_FlatMain = R"(
uniform vec4 u_Clip;
uniform vec2 u_ClipSoftness;
uniform vec4 u_RoundedClip;
uniform vec4 u_RoundedClipRadii;

float BoxDistance(vec2 point, vec2 halfSize, vec4 radii) {
    vec2 side = point.x < 0.0 ? radii.xw : radii.yz;
    float radius = point.y > 0.0 ? side.x : side.y;
    vec2 outside = abs(point) - halfSize + radius;
    return min(max(outside.x, outside.y), 0.0) + length(max(outside, 0.0)) - radius;
}

float PixelSize(vec2 point) {
    vec2 across = dFdx(point);
    vec2 up = dFdy(point);
    return sqrt(0.5 * (dot(across, across) + dot(up, up))) + 1e-6;
}

float Inside(float distance, float pixel) {
    return clamp(0.5 - distance / pixel, 0.0, 1.0);
}

void main() {
    vec4 color = Shade();
    color.rgb *= color.a;
#ifdef FLAT_SHAPES
    float distance = BoxDistance(v_FromCentre, v_HalfSize, v_Radii);
    float pixel = PixelSize(v_FromCentre);
    float outline = v_Style.x > 0.0 ? v_OutlineColor.a * (1.0 - Inside(distance + v_Style.x, pixel)) : 0.0;
    vec4 shaped = mix(color, vec4(v_OutlineColor.rgb, 1.0), outline);
    float edge = Inside(distance, pixel + 2.0 * v_Style.y);
    shaped *= v_Style.y > 0.0 ? edge * edge * (3.0 - 2.0 * edge) : edge;
    color = v_Style.w > 0.5 ? shaped : color;
#endif
#ifdef FLAT_CLIP
    float clipPixel = PixelSize(v_Position.xy);
    vec2 depth = min(v_Position.xy - u_Clip.xy, u_Clip.zw - v_Position.xy) + 0.5 * clipPixel;
    vec2 shown = clamp(depth / (u_ClipSoftness + clipPixel), 0.0, 1.0);
    color *= shown.x * shown.y;
#endif
#ifdef FLAT_ROUNDED_CLIP
    vec2 clipHalfSize = 0.5 * (u_RoundedClip.zw - u_RoundedClip.xy);
    vec2 fromClipCentre = v_Position.xy - u_RoundedClip.xy - clipHalfSize;
    color *= Inside(BoxDistance(fromClipCentre, clipHalfSize, u_RoundedClipRadii), clipPixel);
#endif
#ifdef FLAT_MASK
    if (color.a < 0.5) {
        discard;
    }
#endif
    // Less than half a step of noise leaves plain colours as they are and breaks up the bands of a gradient.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    o_Color = vec4(color.rgb + noise * color.a * (0.9 / 255.0), color.a);
}
)";

// Needs `v_Position` and `v_Normal` declared before it. `BumpedNormal` derives its tangents from
// screen derivatives, so a mesh needs none. In `Lighting`, a `w` of 0 marks a directional light
// and leaves `reach` at 1; a lamp of range 10 has 0.1, which at distance 5 gives 0.75, squared to
// 0.5625, and nothing from 10 on. The arrays bound `u_LightCount` to 4. The roll-off keeps values
// up to 0.7, turns 1.0 into 0.85 and approaches 1, before the square root.
constexpr std::string_view c_ShaderLibrary = R"(
out vec4 o_Color;
uniform float u_Time;
uniform vec3 u_EyePosition;
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientGround;
uniform int u_LightCount;
uniform vec4 u_LightPlaces[4];  // towards a directional light; a lamp's position and the inverse of its range
uniform vec4 u_LightColors[4];
uniform vec4 u_LightCones[4];   // the axis and the cosine of half the angle

vec2 Tile(vec2 uv, vec4 scaleAndOffset) {
    return uv * scaleAndOffset.xy + scaleAndOffset.zw;
}

vec3 SurfaceNormal() {
    return normalize(gl_FrontFacing ? v_Normal : -v_Normal);
}

// Takes a texel of a tangent-space normal map.
vec3 BumpedNormal(vec3 texel, vec2 uv) {
    vec3 normal = SurfaceNormal();
    vec3 across = cross(dFdy(v_Position), normal);
    vec3 up = cross(normal, dFdx(v_Position));
    float facing = dot(dFdx(v_Position), across) < 0.0 ? -1.0 : 1.0;
    vec3 tangent = across * dFdx(uv.x) + up * dFdy(uv.x);
    vec3 bitangent = across * dFdx(uv.y) + up * dFdy(uv.y);
    float scale = facing * inversesqrt(max(max(dot(tangent, tangent), dot(bitangent, bitangent)), 1e-30));
    vec3 bump = texel * 2.0 - 1.0;
    return normalize((tangent * bump.x + bitangent * bump.y) * scale + normal * max(bump.z, 0.05));
}

// Soft studio lighting: light wraps around the form, shadows keep their hue, and a rim sets it off from the ground.
// Colours go in and come out as they are shown; squaring stands in for the display's curve.
vec3 Lighting(vec3 color, vec3 normal, float smoothness, float metallic) {
    vec3 albedo = color * color;
    vec3 toEye = normalize(u_EyePosition - v_Position);
    vec3 mirror = mix(vec3(0.05), albedo, metallic);
    float shininess = exp2(2.0 + 7.0 * smoothness);
    vec3 diffuse = mix(u_AmbientGround, u_AmbientSky, normal.y * 0.5 + 0.5);
    vec3 specular = mix(u_AmbientGround, 2.0 * u_AmbientSky, smoothstep(-0.3, 0.6, reflect(-toEye, normal).y));
    specular *= smoothness;
    for (int i = 0; i < u_LightCount; ++i) {
        vec4 place = u_LightPlaces[i];
        vec3 offset = place.w > 0.0 ? place.xyz - v_Position : place.xyz;
        vec3 toLight = normalize(offset);
        float reach = max(1.0 - dot(offset, offset) * place.w * place.w, 0.0);
        float cone = clamp((dot(-toLight, u_LightCones[i].xyz) - u_LightCones[i].w) * 12.0, 0.0, 1.0);
        vec3 light = u_LightColors[i].rgb * reach * reach * cone;
        float facing = dot(normal, toLight);
        float wrapped = max((facing + 0.45) / 1.45, 0.0);
        diffuse += light * wrapped * mix(color, vec3(1.0), wrapped);
        float highlight = pow(max(dot(normal, normalize(toLight + toEye)), 1e-4), shininess);
        specular += light * highlight * max(facing, 0.0) * (1.0 + shininess / 12.0);
    }
    float grazing = 1.0 - max(dot(normal, toEye), 0.0);
    vec3 rim = u_AmbientSky * mix(color, vec3(1.0), 0.3) * grazing * grazing * grazing * 0.7;
    vec3 lit = albedo * diffuse * (1.0 - 0.7 * metallic) + mirror * specular + rim;
    // Bright parts roll off instead of clipping.
    vec3 over = max(lit - 0.7, 0.0);
    return sqrt(min(lit, 0.7) + 0.3 * over / (over + 0.3));
}
)";

}  // namespace

// The answer depends on the direction: a textured program can stand in for an untextured one, but
// not the other way round. Mesh variants give false even when they are equal.
bool ShaderVariant::PaintsLike(const ShaderVariant& other) const {
    // Fails in one case: the other variant has the feature and this one lacks it.
    const auto covers = [](bool mine, bool theirs) { return mine || !theirs; };
    return Flat && other.Flat && Clip == other.Clip && RoundedClip == other.RoundedClip && Mask == other.Mask &&
           covers(Textured, other.Textured) && covers(Distances, other.Distances) && covers(Shapes, other.Shapes);
}

// Features do not change this stage. `Flat` must be the same as in the call to `Fragment`, or the
// outputs here will not match the inputs there.
std::string ShaderSource::Vertex(const ShaderVariant& variant) {
    return fmt::format("{}{}", c_GlslHeader, variant.Flat ? c_FlatVertexStage : c_MeshVertexStage);
}

std::string ShaderSource::Fragment(const ShaderVariant& variant, std::string_view code,
                                   std::span<const std::string> keywords) {
    std::string macros;
    // `macros` grows by one line for each name that is on; a name that is off stays undefined,
    // which is what the `#ifdef` tests in the pieces look for.
    const auto define = [&macros](std::string_view name, bool on) {
        if (on) {
            macros += fmt::format("#define {} 1\n", name);
        }
    };
    define("FLAT_TEXTURED", variant.Textured);
    define("FLAT_DISTANCES", variant.Distances);
    define("FLAT_SHAPES", variant.Shapes);
    define("FLAT_CLIP", variant.Clip);
    define("FLAT_ROUNDED_CLIP", variant.RoundedClip);
    define("FLAT_MASK", variant.Mask);
    // A keyword goes into the text as it stands, so it has to be a valid macro name.
    for (const std::string& keyword : keywords) {
        define(keyword, true);
    }
    return fmt::format("{}{}{}{}\n#line 1\n{}\n{}", c_GlslHeader, macros, variant.Flat ? c_FlatInputs : c_MeshInputs,
                       c_ShaderLibrary, code, variant.Flat ? c_FlatMain : c_MeshMain);
}

}  // namespace Engine
