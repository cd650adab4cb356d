/*
 * Builds the engine's own shaders from a name. Each maker hands a piece of fragment code with a
 * Shade function to Shader::Create, then declares its textures and default values, which a
 * material falls back on for what it does not set. MakeBuiltInShader picks the maker and the
 * blending.
 */
#include "engine/graphics/materials/BuiltInShaders.h"

namespace Engine {

namespace {

// Both colours multiply the result, so with their white defaults the painted colour comes through
// unchanged.
constexpr const char* c_TintedCode = R"(
uniform vec4 _Color;
uniform vec4 _TintColor;

vec4 Shade() {
    return Paint() * _Color * _TintColor;
}
)";

// The two macros come from a material's keywords. With the gloss map, metallic is its red channel
// and _Metallic is not read, while its alpha scales _Smoothness: 0.5 * 0.4 gives 0.2. Emission is
// added after the lighting, so it shows in the dark. Unless _Surface is above 0.5, the alpha is
// written as 1.
constexpr const char* c_LitCode = R"(
uniform sampler2D _BaseMap;
uniform sampler2D _MetallicGlossMap;
uniform sampler2D _BumpMap;
uniform sampler2D _EmissionMap;
uniform vec4 _BaseMap_ST;
uniform vec4 _BaseColor;
uniform vec4 _EmissionColor;
uniform float _Smoothness;
uniform float _Metallic;
uniform float _Cutoff;
uniform float _Surface;

vec4 Shade() {
    vec2 uv = Tile(v_UV, _BaseMap_ST);
    vec4 base = texture(_BaseMap, uv) * _BaseColor * v_Color;
#ifdef _ALPHATEST_ON
    if (base.a < _Cutoff) {
        discard;
    }
#endif
#ifdef _METALLICSPECGLOSSMAP
    vec4 finish = texture(_MetallicGlossMap, uv);
    float metallic = finish.r;
    float smoothness = finish.a * _Smoothness;
#else
    float metallic = _Metallic;
    float smoothness = _Smoothness;
#endif
    vec3 color = Lighting(base.rgb, BumpedNormal(texture(_BumpMap, uv).rgb, uv), smoothness, metallic);
    color += texture(_EmissionMap, uv).rgb * _EmissionColor.rgb;
    return vec4(color, _Surface > 0.5 ? base.a : 1.0);
}
)";

Ref<Shader> MakeTintedShader(std::string_view name, ShaderBlend blend) {
    Ref<Shader> shader = Shader::Create(std::string(name), c_TintedCode, blend);
    shader->DeclareTexture("_MainTex");
    shader->Defaults().SetColor("_Color", Color::White());
    shader->Defaults().SetColor("_TintColor", Color::White());
    return shader;
}

Ref<Shader> MakeLitShader() {
    Ref<Shader> shader = Shader::Create("Lit", c_LitCode);
    shader->DeclareTexture("_BaseMap");
    shader->DeclareTexture("_MetallicGlossMap");
    shader->DeclareTexture("_BumpMap", StandInTexture::Normal);
    shader->DeclareTexture("_EmissionMap");
    // _BaseMap_ST gets no default here. Material::Bind fills in a scale of 1 and an offset of 0
    // when it is missing.
    MaterialPropertyBlock& defaults = shader->Defaults();
    defaults.SetColor("_BaseColor", Color::White());
    // Black multiplies the emission map to nothing, so a material glows only once it sets this
    // colour.
    defaults.SetColor("_EmissionColor", Color::Black());
    defaults.SetFloat("_Smoothness", 0.4f);
    defaults.SetFloat("_Metallic", 0.0f);
    defaults.SetFloat("_Cutoff", 0.5f);
    defaults.SetFloat("_Surface", 0.0f);
    return shader;
}

}  // namespace

Ref<Shader> MakeBuiltInShader(std::string_view name) {
    if (name == "Lit") {
        return MakeLitShader();
    }
    // Both names give the same code and blending; only the shader's name differs.
    if (name == "Unlit/Color" || name == "Unlit/Texture") {
        return MakeTintedShader(name, ShaderBlend::Opaque);
    }
    if (name == "Sprites/Default" || name == "UI/Default") {
        return MakeTintedShader(name, ShaderBlend::Alpha);
    }
    if (name == "Particles/Additive") {
        return MakeTintedShader(name, ShaderBlend::Additive);
    }
    // Null tells Shader::Find to go on and look among the assets.
    return nullptr;
}

}  // namespace Engine
