#pragma once

#include "engine/graphics/textures/RenderTexture.h"
#include "game/pools/GenericPool.h"

namespace Quorvel {

/// Pools render textures of one size: 8 bits for each of four channels, linear, no depth, one sample, repeating.
/// Main thread only.
class RenderTexturePool : public GenericPool<Engine::RenderTexture> {
public:
    RenderTexturePool(int width, int height) : m_Width(width), m_Height(height) {}

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

protected:
    Element Create() override;
    void Destroy(const Element& element) override;
    void OnGet(const Element&) override {}
    void OnRelease(const Element&) override {}

private:
    int m_Width;
    int m_Height;
};

}  // namespace Quorvel
