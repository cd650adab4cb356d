/*
 * Keeps a material's own values, keywords, tags and queue, and resolves them against its shader
 * when drawing. A lookup goes to the material first and then to the shader's defaults, through
 * FindVector; a renderer's overrides come before both, but only in Bind. Bind asks the shader for
 * the program that fits the variant and keywords, puts it in use and then fills each of its
 * inputs. RenderState reads the blending from the same values, so material and shader can both
 * choose it. Without a shader, the material is drawn with "Lit".
 */
#include "engine/graphics/materials/Material.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/reflection/Node.h"

namespace Engine {

namespace {

const Registered<Material> c_MaterialType;

// The scale is in x and y, the offset in z and w.
constexpr Vector4 c_NoTiling{1.0f, 1.0f, 0.0f, 0.0f};

ShaderProperty TilingName(ShaderProperty texture) {
    return texture.Name() + "_ST";
}

}  // namespace

void Material::Describe(TypeBuilder<Material>& type) {
    // An unknown shader name is reported at the node that holds it, so the message can point into
    // the content.
    type.Shorthand<Node>("shader", [](Material& material, const Node& name) {
        material.m_Shader = Engine::Shader::Find(name.AsText());
        if (!material.m_Shader) {
            name.Fail(fmt::format("there is no shader '{}'", name.AsText()));
        }
    });
    DescribeShaderValues(type, [](Material& material) -> MaterialPropertyBlock& { return material.m_Values; });
    using Textures = std::map<std::string, Ref<Texture>>;
    type.Shorthand<Textures>("textures", [](Material& material, const Textures& textures) {
        for (const auto& [name, texture] : textures) {
            material.SetTexture(name, texture);
        }
    });
    type.Field("shaderAsset", &Material::m_Shader);
    type.Field("m_Values", &Material::m_Values);
    type.Field("m_Keywords", &Material::m_Keywords);
    type.Field("m_Tags", &Material::m_Tags);
    type.Field("m_RenderQueue", &Material::m_RenderQueue);
    type.Derived("color", &Material::Color,
                 [](Material& material, const Engine::Color& color) { material.SetColor(color); });
}

Ref<Material> Material::Create(Engine::Shader* shader) {
    Ref<Material> material = Engine::Create<Material>();
    material->m_Shader = shader;
    material->SetName(shader ? shader->Name() : "");
    return material;
}

// The first Create names the material after its shader, so the original's name has to be set
// afterwards.
Ref<Material> Material::Create(const Material& original) {
    Ref<Material> material = Create(original.m_Shader.Get());
    material->SetName(original.Name());
    material->CopyPropertiesFromMaterial(original);
    return material;
}

// The shader and the name stay as they are. Values that the current shader has no input for are
// kept but not used by Bind.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    m_Values = other.m_Values;
    m_Keywords = other.m_Keywords;
    m_Tags = other.m_Tags;
    m_RenderQueue = other.m_RenderQueue;
}

// Keywords compare in order, which works because EnableKeyword keeps them sorted. Queues compare
// as resolved, so an explicit queue equal to the shader's own counts as the same.
bool Material::DrawsLike(const Material& other) const {
    if (m_Shader.Get() != other.m_Shader.Get() || m_Keywords != other.m_Keywords ||
        RenderQueue() != other.RenderQueue()) {
        return false;
    }
    // Both sides' names are needed, since a value set on only one would otherwise be missed. The
    // comparison goes through the shader's defaults: a material that sets _Color to white matches
    // one that inherits white.
    for (const Material* side : {this, &other}) {
        for (const ShaderProperty& name : side->m_Values.Names()) {
            if (GetVector(name) != other.GetVector(name) || GetTexture(name).Get() != other.GetTexture(name).Get()) {
                return false;
            }
        }
    }
    return true;
}

// A texture that the shader declares counts even while it is null, because its slot exists.
bool Material::HasProperty(ShaderProperty name) const {
    return m_Values.HasProperty(name) || (m_Shader && m_Shader->Defaults().HasProperty(name));
}

// Null when neither has the value. The pointer leads into a property block, so it must not be kept
// across a change to that block.
const Vector4* Material::FindVector(ShaderProperty name) const {
    const Vector4* own = m_Values.FindVector(name);
    return own || !m_Shader ? own : m_Shader->Defaults().FindVector(name);
}

Vector4 Material::GetVector(ShaderProperty name) const {
    const Vector4* value = FindVector(name);
    return value ? *value : Vector4(0.0f);
}

Vector4 Material::Tiling(ShaderProperty texture) const {
    const Vector4* tiling = FindVector(TilingName(texture));
    return tiling ? *tiling : c_NoTiling;
}

Vector2 Material::GetTextureOffset(ShaderProperty name) const {
    const Vector4 tiling = Tiling(name);
    return {tiling.z, tiling.w};
}

// Scale and offset share one vector, so the scale is read first and written back. On an untouched
// texture, an offset of (0.5, 0) stores (1, 1, 0.5, 0). A scale inherited from the shader becomes
// the material's own this way.
void Material::SetTextureOffset(ShaderProperty name, Vector2 offset) {
    SetVector(TilingName(name), Vector4(GetTextureScale(name), offset));
}

Vector2 Material::GetTextureScale(ShaderProperty name) const {
    return Vector2(Tiling(name));
}

void Material::SetTextureScale(ShaderProperty name, Vector2 scale) {
    SetVector(TilingName(name), Vector4(scale, GetTextureOffset(name)));
}

// The choice depends on the shader's defaults alone; a _BaseColor set only on the material does
// not count.
ShaderProperty Material::MainColorName() const {
    return m_Shader && m_Shader->Defaults().HasProperty("_BaseColor") ? "_BaseColor" : "_Color";
}

ShaderProperty Material::MainTextureName() const {
    return m_Shader && m_Shader->Defaults().HasProperty("_BaseMap") ? "_BaseMap" : "_MainTex";
}

// Sorted and free of duplicates, so that the same set of keywords finds the same program in
// Shader::Program, in whatever order they were enabled.
void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) {
        m_Keywords.emplace_back(keyword);
        std::ranges::sort(m_Keywords);
    }
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(m_Keywords, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(m_Keywords, keyword) != m_Keywords.end();
}

// Any negative queue means the shader's.
int Material::RenderQueue() const {
    return m_RenderQueue >= 0 ? m_RenderQueue : ShaderToDraw().RenderQueue();
}

std::string Material::GetTag(const std::string& tag) const {
    const auto found = m_Tags.find(tag);
    return found == m_Tags.end() ? "" : found->second;
}

// Mirrored and the stencil fields keep their defaults here, as they do not come from the
// material's values.
Engine::RenderState Material::RenderState() const {
    static const ShaderProperty s_Source = "_SrcBlend";
    static const ShaderProperty s_Destination = "_DstBlend";
    static const ShaderProperty s_DepthWrite = "_ZWrite";
    static const ShaderProperty s_Cull = "_Cull";
    // The type of the fallback picks the conversion: a _SrcBlend of 5.0 becomes 5 and then
    // SrcAlpha, and any whole number but 0 turns _ZWrite on. The fallback serves only when neither
    // the material nor its shader has the value.
    const auto read = [this](ShaderProperty name, auto fallback) {
        const Vector4* value = FindVector(name);
        return value ? static_cast<decltype(fallback)>(static_cast<int>(value->x)) : fallback;
    };
    return {.Source = read(s_Source, BlendFactor::One),
            .Destination = read(s_Destination, BlendFactor::Zero),
            .Cull = read(s_Cull, CullMode::Back),
            .DepthTest = true,
            .DepthWrite = read(s_DepthWrite, true)};
}

Engine::Shader& Material::ShaderToDraw() const {
    return m_Shader ? *m_Shader : *Engine::Shader::Find("Lit");
}

Texture& Material::TextureToDraw(ShaderProperty name, const MaterialPropertyBlock* overrides) const {
    Ref<Texture> texture = overrides ? overrides->GetTexture(name) : Ref<Texture>();
    if (!texture) {
        texture = GetTexture(name);
    }
    return texture ? *texture : ShaderToDraw().StandInFor(name);
}

const GpuProgram& Material::Bind(const ShaderVariant& variant, const MaterialPropertyBlock* overrides) const {
    const GpuProgram& program = ShaderToDraw().Program(variant, m_Keywords);
    // Must come before the loop, because GpuProgram::Set writes to the program in use.
    program.Use();
    for (const GpuProgram::Input& input : program.Inputs()) {
        if (input.Type == GpuProgram::InputType::Texture) {
            TextureToDraw(input.Name, overrides).Bind(input.TextureUnit);
            continue;
        }
        // The program is shared, so what this material lacks must not keep another's value.
        const Vector4* value = overrides ? overrides->FindVector(input.Name) : nullptr;
        value = value ? value : FindVector(input.Name);
        // A tiling of zero would have a scale of zero and shrink the texture to a single point, so
        // these inputs fall back to scale 1 instead.
        const Vector4 fallback = input.Name.Name().ends_with("_ST") ? c_NoTiling : Vector4(0.0f);
        GpuProgram::Set(input, value ? *value : fallback);
    }
    return program;
}

}  // namespace Engine
