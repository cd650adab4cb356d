#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/graphics/gpu/RenderState.h"
#include "engine/graphics/materials/MaterialPropertyBlock.h"
#include "engine/graphics/materials/Shader.h"

namespace Engine {

/// A shader with values for its inputs. What the material does not set, it reads from the shader's defaults. The floats
/// "_SrcBlend", "_DstBlend", "_ZWrite" and "_Cull" choose how it is blended (see RenderState). Main thread only.
class Material : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    /// Named after the shader. It lives until it is destroyed.
    static Ref<Material> Create(Engine::Shader* shader);
    /// A copy with the same name and values.
    static Ref<Material> Create(const Material& original);

    const Ref<Engine::Shader>& Shader() const { return m_Shader; }
    void SetShader(Engine::Shader* shader) { m_Shader = shader; }
    void CopyPropertiesFromMaterial(const Material& other);
    /// Whether drawing with either gives the same picture: the same shader, keywords and queue, and the same values
    /// wherever either sets one, in whatever order they were set.
    bool DrawsLike(const Material& other) const;

    /// Whether the material or its shader has a value of that name.
    bool HasProperty(ShaderProperty name) const;

    float GetFloat(ShaderProperty name) const { return GetVector(name).x; }
    int GetInt(ShaderProperty name) const { return static_cast<int>(GetFloat(name)); }
    Engine::Color GetColor(ShaderProperty name) const { return Engine::Color(GetVector(name)); }
    Vector4 GetVector(ShaderProperty name) const;
    /// Null while none is set; the shader then draws with its stand-in.
    Ref<Texture> GetTexture(ShaderProperty name) const { return m_Values.GetTexture(name); }

    void SetFloat(ShaderProperty name, float value) { m_Values.SetFloat(name, value); }
    void SetInt(ShaderProperty name, int value) { m_Values.SetInt(name, value); }
    void SetColor(ShaderProperty name, const Engine::Color& value) { m_Values.SetColor(name, value); }
    void SetVector(ShaderProperty name, const Vector4& value) { m_Values.SetVector(name, value); }
    void SetTexture(ShaderProperty name, Texture* texture) { m_Values.SetTexture(name, texture); }

    /// The shader reads both from the vector that is named after the texture, followed by "_ST".
    Vector2 GetTextureOffset(ShaderProperty name) const;
    void SetTextureOffset(ShaderProperty name, Vector2 offset);
    Vector2 GetTextureScale(ShaderProperty name) const;
    void SetTextureScale(ShaderProperty name, Vector2 scale);

    /// "_BaseColor" and "_BaseMap" where the shader has them, otherwise "_Color" and "_MainTex".
    Engine::Color Color() const { return GetColor(MainColorName()); }
    void SetColor(const Engine::Color& color) { SetColor(MainColorName(), color); }
    Ref<Texture> MainTexture() const { return GetTexture(MainTextureName()); }
    void SetMainTexture(Texture* texture) { SetTexture(MainTextureName(), texture); }
    Vector2 MainTextureOffset() const { return GetTextureOffset(MainTextureName()); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(MainTextureName(), offset); }

    /// An enabled keyword is a macro in the shader's code.
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    /// Setting -1 goes back to the shader's queue.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }

    /// Empty when not set. Tags mean nothing to the engine.
    std::string GetTag(const std::string& tag) const;
    void SetOverrideTag(const std::string& tag, std::string value) { m_Tags[tag] = std::move(value); }

    /// For whoever draws with it: the blending, and the program, in use and with all its values set.
    Engine::RenderState RenderState() const;
    const GpuProgram& Bind(const ShaderVariant& variant, const MaterialPropertyBlock* overrides = nullptr) const;

private:
    ShaderProperty MainColorName() const;
    ShaderProperty MainTextureName() const;
    const Vector4* FindVector(ShaderProperty name) const;
    Texture& TextureToDraw(ShaderProperty name, const MaterialPropertyBlock* overrides) const;
    Engine::Shader& ShaderToDraw() const;
    Vector4 Tiling(ShaderProperty texture) const;

    Ref<Engine::Shader> m_Shader;
    MaterialPropertyBlock m_Values;
    std::vector<std::string> m_Keywords;  // sorted
    std::map<std::string, std::string> m_Tags;
    int m_RenderQueue = -1;
};

}  // namespace Engine
