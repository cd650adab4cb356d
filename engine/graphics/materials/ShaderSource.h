#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// What a shader's code is wrapped in. Features are left out where they are not needed, because a software rasteriser
/// pays for every branch.
struct ShaderVariant {
    bool Flat = false;  // for a DrawList, which alone has the features; otherwise for meshes and blits
    bool Textured = false;
    bool Distances = false;
    bool Shapes = false;
    bool Clip = false;
    bool RoundedClip = false;
    bool Mask = false;

    bool operator==(const ShaderVariant&) const = default;

    /// Whether this variant's program draws what `other`'s would. A flat program's paint features (texture, distances,
    /// shapes) are each switched on by the vertices that use them, so one with more of them paints the others' lists
    /// alike; clips and masks change every pixel, so they must match.
    bool PaintsLike(const ShaderVariant& other) const;
};

/// Builds whole GLSL programs around the `vec4 Shade()` of a shader.
namespace ShaderSource {

std::string Vertex(const ShaderVariant& variant);
/// Each keyword becomes a macro.
std::string Fragment(const ShaderVariant& variant, std::string_view code, std::span<const std::string> keywords);

}  // namespace ShaderSource

}  // namespace Engine
