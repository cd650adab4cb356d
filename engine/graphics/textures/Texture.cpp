/*
 * Holds what every kind of texture shares: the card's handle, the size limits and the sampling
 * settings. SetFilter and SetWrap only note a change; Bind sends it to the card after BindStorage,
 * which each subclass supplies, has bound the texture and brought its pixels up to date.
 */
#include "engine/graphics/textures/Texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

namespace {

const Registered<Texture> c_TextureType;

GLint ToGlWrap(TextureWrapMode wrap) {
    if (wrap == TextureWrapMode::Clamp) {
        return GL_CLAMP_TO_EDGE;
    }
    return wrap == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT : GL_REPEAT;
}

}  // namespace

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Field("m_Width", &Texture::m_Width);
    type.Field("m_Height", &Texture::m_Height);
    type.Property("filter", &Texture::Filter, &Texture::SetFilter);
    type.Property("wrap", &Texture::Wrap, &Texture::SetWrap);
}

void Texture::SetFilter(FilterMode filter) {
    m_Filter = filter;
    m_SamplingChanged = true;
}

void Texture::SetWrap(TextureWrapMode wrap) {
    m_Wrap = wrap;
    m_SamplingChanged = true;
}

bool Texture::BindHandle() {
    const bool isNew = m_Handle.Ensure();
    glBindTexture(GL_TEXTURE_2D, m_Handle.Name());
    // A new texture starts with OpenGL's default sampling, so the settings must be sent even if
    // nobody changed them.
    m_SamplingChanged |= isNew;
    return isNew;
}

void Texture::Bind(int unit) {
    Gpu::Require();
    // Chosen first, because glBindTexture in BindHandle acts on the active unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    BindStorage();
    if (!m_SamplingChanged) {
        return;
    }
    m_SamplingChanged = false;
    const GLint enlarge = m_Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint mipmapped = m_Filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarge);
    // Bilinear and Trilinear without mipmaps fall back to GL_LINEAR, and Point stays GL_NEAREST
    // even with them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_HasMipmaps && enlarge == GL_LINEAR ? mipmapped : enlarge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, ToGlWrap(m_Wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, ToGlWrap(m_Wrap));
}

void Texture::RequireSize(int width, int height) {
    if (width < 1 || height < 1 || width > Gpu::c_MaxTextureSize || height > Gpu::c_MaxTextureSize) {
        throw std::invalid_argument(fmt::format("A texture cannot be {} x {} pixels", width, height));
    }
}

}  // namespace Engine
