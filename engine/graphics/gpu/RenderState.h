#pragma once

namespace Engine {

/// The numbers are the values of a material's "_SrcBlend" and "_DstBlend".
enum class BlendFactor {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

/// The numbers are the values of a material's "_Cull". A front face runs clockwise.
enum class CullMode { Off = 0, Front = 1, Back = 2 };

enum class StencilUse { Off, Test, Increment, Decrement };

/// How the fragments of a draw call reach the target.
struct RenderState {
    BlendFactor Source = BlendFactor::One;
    BlendFactor Destination = BlendFactor::Zero;
    CullMode Cull = CullMode::Off;
    bool Mirrored = false;
    bool DepthTest = false;
    bool DepthWrite = false;
    /// Fragments pass where the stencil equals the reference. Counting up or down paints nothing.
    StencilUse Stencil = StencilUse::Off;
    int StencilReference = 0;

    void Apply() const;
};

}  // namespace Engine
