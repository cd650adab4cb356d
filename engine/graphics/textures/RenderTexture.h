#pragma once

#include "engine/core/math/Rect.h"
#include "engine/core/object/Ref.h"
#include "engine/graphics/textures/Bitmap.h"
#include "engine/graphics/textures/Texture.h"

namespace Engine {

/// A texture to draw into: 8 bits for each of four channels, stored as they are written. It starts out clear and takes
/// memory on the card only once it is used.
class RenderTexture : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);

    /// Any `depthBits` above 0 give it the depth and stencil buffer that 3D and masks need.
    static Ref<RenderTexture> Create(int width, int height, int depthBits = 24);

    /// Takes a texture of that kind from a pool, or makes one. It holds whatever was drawn into it last.
    static Ref<RenderTexture> GetTemporary(int width, int height, int depthBits = 0);
    /// Gives one back. The pool destroys what stays unused for some seconds.
    static void ReleaseTemporary(RenderTexture* texture);

    /// What Texture2D::ReadPixels reads; null for the screen.
    static Ref<RenderTexture> Active();
    static void SetActive(RenderTexture* texture);

    /// Each of these drops the picture when it changes something.
    void Resize(int width, int height);
    int DepthBits() const { return m_DepthBits; }
    void SetDepthBits(int bits);
    /// Samples for each pixel: 1, or more to smooth the edges of meshes.
    int AntiAliasing() const { return m_AntiAliasing; }
    void SetAntiAliasing(int samples);

    /// Whether it holds memory on the card. Release frees that; the texture stays usable.
    bool IsCreated() const { return m_Handle.Exists(); }
    void Release();

    /// What lies outside the texture reads as clear.
    Bitmap Read(int x, int y, int width, int height);
    Bitmap Read() { return Read(0, 0, m_Width, m_Height); }

    bool IsPremultiplied() const override { return true; }

    /// For RenderPass: binds it as the target, and afterwards moves the samples into the texture.
    void BindAsTarget();
    void Resolve();

protected:
    void TearDown() override;
    void BindStorage() override;

private:
    void EnsureStorage();

    int m_DepthBits = 24;
    int m_AntiAliasing = 1;
    GpuHandle m_Framebuffer{GpuKind::Framebuffer};
    GpuHandle m_SampledFramebuffer{GpuKind::Framebuffer};
    GpuHandle m_Samples{GpuKind::Renderbuffer};
    GpuHandle m_Depth{GpuKind::Renderbuffer};
    bool m_WasRead = false;  // since its storage was made
};

}  // namespace Engine
