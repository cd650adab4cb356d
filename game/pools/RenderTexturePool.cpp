/*
 * Makes textures of the size fixed at construction and destroys those the pool drops; nothing is
 * reset between uses.
 */
#include "game/pools/RenderTexturePool.h"

namespace Quorvel {

RenderTexturePool::Element RenderTexturePool::Create() {
    Element texture = Engine::RenderTexture::Create(m_Width, m_Height, 0);
    texture->SetAntiAliasing(1);
    texture->SetWrap(Engine::TextureWrapMode::Repeat);
    return texture;
}

void RenderTexturePool::Destroy(const Element& element) {
    Engine::Destroy(element.Get());
}

}  // namespace Quorvel
