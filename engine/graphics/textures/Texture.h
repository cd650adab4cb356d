#pragma once

#include "engine/content/Asset.h"
#include "engine/core/math/Vector.h"
#include "engine/graphics/gpu/Gpu.h"

namespace Engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

/// A picture that can be drawn. Pixel (0, 0) and uv (0, 0) are its bottom left. It reaches the graphics card only when
/// first drawn, and frees its memory there when destroyed. Main thread only.
class Texture : public Asset {
public:
    static void Describe(TypeBuilder<Texture>& type);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vector2Int Size() const { return {m_Width, m_Height}; }

    FilterMode Filter() const { return m_Filter; }
    void SetFilter(FilterMode filter);
    TextureWrapMode Wrap() const { return m_Wrap; }
    void SetWrap(TextureWrapMode wrap);

    /// Whether its colours are already multiplied by alpha, as those of anything rendered are.
    virtual bool IsPremultiplied() const { return false; }

    /// Brings the card's copy up to date and binds it to a texture unit.
    void Bind(int unit);

protected:
    void TearDown() override { m_Handle.Reset(); }

    /// Binds the card's texture to the active unit, with its present pixels.
    virtual void BindStorage() = 0;
    /// Binds the card's texture, making it first if need be; true when it is new and has no storage yet.
    bool BindHandle();
    static void RequireSize(int width, int height);

    int m_Width = 0;
    int m_Height = 0;
    bool m_HasMipmaps = false;
    GpuHandle m_Handle{GpuKind::Texture};

private:
    FilterMode m_Filter = FilterMode::Bilinear;
    TextureWrapMode m_Wrap = TextureWrapMode::Clamp;
    bool m_SamplingChanged = true;
};

}  // namespace Engine
