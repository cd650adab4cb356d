#pragma once

#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/object/Ref.h"
#include "engine/graphics/textures/Texture2D.h"
#include "framework/object/QBObject.h"
#include "framework/textures/EBlendFactor.h"

namespace ZADidaz {

/// Blends two textures with factors and a padding colour of its own, keeps the result and saves it as PNG.
/// Main thread only.
class TextureBlender : public QBObject {
public:
    EBlendFactor SrcFactor() const { return m_SrcFactor; }
    void SetSrcFactor(EBlendFactor factor) { m_SrcFactor = factor; }
    EBlendFactor DstFactor() const { return m_DstFactor; }
    void SetDstFactor(EBlendFactor factor) { m_DstFactor = factor; }
    Engine::Ref<Engine::Texture2D> OutputTexture() const { return m_OutputTexture; }

    /// A new texture as large as the larger of the two; null, with an error line, when either is missing.
    Engine::Ref<Engine::Texture2D> BlendTextures(const Engine::Texture2D* t1, const Engine::Texture2D* t2) const;
    /// Writes the kept result to path/fileName, replacing an earlier file.
    void SaveFile(const std::string& path, const std::string& fileName) const;
    void BlendAndSaveTextures(const Engine::Texture2D* t1, const Engine::Texture2D* t2, const std::string& path,
                              const std::string& fileName);

private:
    EBlendFactor m_SrcFactor = EBlendFactor::SrcAlpha;
    EBlendFactor m_DstFactor = EBlendFactor::InvSrcAlpha;
    Engine::Color m_Zero{0, 0, 0, 0};
    Engine::Color m_One{1, 1, 1, 1};
    Engine::Color m_Padding{1, 1, 1, 0};
    Engine::Ref<Engine::Texture2D> m_OutputTexture;
};

}  // namespace ZADidaz
