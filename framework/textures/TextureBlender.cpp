/*
 * Runs Tex::Blend with the object's own factors and colours, and hands the kept result to IO as
 * PNG data.
 */
#include "framework/textures/TextureBlender.h"

#include "framework/files/IO.h"
#include "framework/log/QBLog.h"
#include "framework/textures/Tex.h"

namespace ZADidaz {

Engine::Ref<Engine::Texture2D> TextureBlender::BlendTextures(const Engine::Texture2D* t1,
                                                             const Engine::Texture2D* t2) const {
    // Unlike Tex::BlendTextures, this does not fall back to the texture that is present.
    if (t1 == nullptr || t2 == nullptr) {
        QBLog::LBS("Error", "TextureBlender.BlendTextures - a texture is missing");
        return {};
    }
    return Tex::Blend(t1, t2, m_SrcFactor, m_DstFactor, m_Zero, m_One, m_Padding);
}

void TextureBlender::SaveFile(const std::string& path, const std::string& fileName) const {
    if (!m_OutputTexture) {
        QBLog::LBS("Error", "TextureBlender.SaveFile - OutputTexture is still null");
        return;
    }
    IO::SaveFile(path, fileName, m_OutputTexture->EncodeToPNG());
}

void TextureBlender::BlendAndSaveTextures(const Engine::Texture2D* t1, const Engine::Texture2D* t2,
                                          const std::string& path, const std::string& fileName) {
    // The kept result is replaced even when a texture is missing. It is then null, so SaveFile
    // logs a second error and writes nothing.
    m_OutputTexture = BlendTextures(t1, t2);
    SaveFile(path, fileName);
}

}  // namespace ZADidaz
