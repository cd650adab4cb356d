/*
 * Finds shaders by name, holds their defaults and links their programs on demand. Find tries the
 * built-in shaders before the assets and remembers the result. Program keeps one entry for each
 * pairing of variant and keywords, and links it on a call that needs it; once something has been
 * linked in a frame, a similar finished program may stand in until a later frame. Code that does
 * not compile is replaced by a plain magenta, so that drawing goes on and the mistake is visible.
 */
#include "engine/graphics/materials/Shader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/materials/BuiltInShaders.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/rendering/Drawable.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Engine {

namespace {

const Registered<Shader> c_ShaderType;

constexpr std::string_view c_BrokenShaderCode = "vec4 Shade() { return vec4(1.0, 0.0, 1.0, 1.0); }";

struct ShadersByName {
    std::map<std::string, Ref<Shader>, std::less<>> Found;
};

}  // namespace

void Shader::Describe(TypeBuilder<Shader>& type) {
    type.Field("m_Code", &Shader::m_Code);
    type.Shorthand<ShaderBlend>("blend", &Shader::SetBlend);
    type.Field("m_RenderQueue", &Shader::m_RenderQueue);
    DescribeShaderValues(type, [](Shader& shader) -> MaterialPropertyBlock& { return shader.m_Defaults; });
    using StandIns = std::map<std::string, StandInTexture>;
    type.Shorthand<StandIns>("textures", [](Shader& shader, const StandIns& textures) {
        for (const auto& [name, standIn] : textures) {
            shader.DeclareTexture(name, standIn);
        }
    });
}

// A failed search is stored as null, and a null entry is searched for again, so an asset that
// turns up later is still found.
Ref<Shader> Shader::Find(std::string_view name) {
    auto& found = ProcessState<ShadersByName>().Found;
    if (const auto known = found.find(name); known != found.end() && known->second) {
        return known->second;
    }
    Ref<Shader> shader = MakeBuiltInShader(name);
    if (!shader) {
        shader = Assets::Load<Shader>(fmt::format("Shaders/{}", name));
    }
    // The name may also be a full asset path, so it is tried once more without the folder.
    if (!shader) {
        shader = Assets::Load<Shader>(name);
    }
    found[std::string(name)] = shader;
    return shader;
}

Ref<Shader> Shader::Create(std::string name, std::string code, ShaderBlend blend) {
    Ref<Shader> shader = Engine::Create<Shader>();
    shader->SetName(std::move(name));
    shader->m_Code = std::move(code);
    shader->SetBlend(blend);
    return shader;
}

// Overwrites four defaults and the queue, so other choices for them must be made afterwards. With
// a source alpha of 0.25, Alpha keeps 0.75 of what is behind and Additive keeps it whole; both add
// a quarter of the source. Neither writes depth, so surfaces drawn later behind them are not
// hidden by it.
void Shader::SetBlend(ShaderBlend blend) {
    const bool opaque = blend == ShaderBlend::Opaque;
    const BlendFactor behind = blend == ShaderBlend::Additive ? BlendFactor::One : BlendFactor::OneMinusSrcAlpha;
    m_Defaults.SetInt("_SrcBlend", static_cast<int>(opaque ? BlendFactor::One : BlendFactor::SrcAlpha));
    m_Defaults.SetInt("_DstBlend", static_cast<int>(opaque ? BlendFactor::Zero : behind));
    m_Defaults.SetInt("_ZWrite", opaque ? 1 : 0);
    m_Defaults.SetInt("_Cull", static_cast<int>(opaque ? CullMode::Back : CullMode::Off));
    m_RenderQueue = opaque ? c_OpaqueQueue : c_TransparentQueue;
}

void Shader::DeclareTexture(ShaderProperty name, StandInTexture standIn) {
    // The null value still makes a slot, which is how Material::MainTextureName learns that the
    // shader has the texture.
    m_Defaults.SetTexture(name, nullptr);
    m_StandIns[name] = standIn;
}

// A texture that was never declared gets white, which leaves a colour unchanged when multiplied.
Texture& Shader::StandInFor(ShaderProperty name) const {
    const auto declared = m_StandIns.find(name);
    if (declared == m_StandIns.end() || declared->second == StandInTexture::White) {
        return *Texture2D::WhiteTexture();
    }
    return declared->second == StandInTexture::Black ? *Texture2D::BlackTexture() : *Texture2D::NormalTexture();
}

// Made on first use and shared by later callers, so a change to it shows wherever it is used.
Material& Shader::DefaultMaterial() {
    if (!m_DefaultMaterial) {
        m_DefaultMaterial = Material::Create(this);
    }
    return *m_DefaultMaterial;
}

// Keywords compare in order, so the caller must pass them sorted. The returned program can belong
// to another entry, and can differ on the next call with the same arguments; fetch it anew for
// each draw.
const GpuProgram& Shader::Program(const ShaderVariant& variant, std::span<const std::string> keywords) {
    const auto found = std::ranges::find_if(m_Programs, [&](const Compiled& compiled) {
        return compiled.Variant == variant && std::ranges::equal(compiled.Keywords, keywords);
    });
    Compiled& compiled = found != m_Programs.end()
                             ? *found
                             : m_Programs.emplace_back(Compiled{variant, {keywords.begin(), keywords.end()}, {}});
    if (!compiled.Program.Exists()) {
        // If one program was linked in frame 100, a second request in that frame takes a similar
        // one when there is one, and its own entry stays unlinked until it is asked for in frame
        // 101 or later. With nothing similar it is linked at once, so a frame can still link
        // several.
        if (m_LinkFrame == Time::FrameCount()) {
            if (const GpuProgram* alike = FindLinkedAlike(variant, keywords)) {
                return *alike;
            }
        }
        Compile(compiled);
        m_LinkFrame = Time::FrameCount();
    }
    return compiled.Program;
}

// Entries still waiting to be linked are passed over, and the keywords must match exactly; only
// the variant may differ.
const GpuProgram* Shader::FindLinkedAlike(const ShaderVariant& variant, std::span<const std::string> keywords) const {
    for (const Compiled& compiled : m_Programs) {
        if (compiled.Program.Exists() && compiled.Variant.PaintsLike(variant) &&
            std::ranges::equal(compiled.Keywords, keywords)) {
            return &compiled.Program;
        }
    }
    return nullptr;
}

void Shader::Compile(Compiled& compiled) const {
    Gpu::Require();
    const std::string vertex = ShaderSource::Vertex(compiled.Variant);
    try {
        compiled.Program.Link(vertex, ShaderSource::Fragment(compiled.Variant, m_Code, compiled.Keywords));
    } catch (const GraphicsError& error) {
        Log::Error(fmt::format("Shader '{}' does not compile: {}", Name(), error.what()));
        // The vertex code and the variant stay the same, so only the fragment code is swapped out.
        // An error from this second link is not caught here and reaches the caller.
        compiled.Program.Link(vertex, ShaderSource::Fragment(compiled.Variant, c_BrokenShaderCode, {}));
    }
}

// References returned by Program and DefaultMaterial must not be used after this.
void Shader::TearDown() {
    m_Programs.clear();
    DestroyImmediate(m_DefaultMaterial);
}

}  // namespace Engine
