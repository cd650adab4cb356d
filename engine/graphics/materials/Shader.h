#pragma once

#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/graphics/gpu/GpuProgram.h"
#include "engine/graphics/materials/MaterialPropertyBlock.h"
#include "engine/graphics/materials/ShaderSource.h"

namespace Engine {

class Material;

/// Presets for "_SrcBlend", "_DstBlend", "_ZWrite", "_Cull" and the queue.
enum class ShaderBlend { Opaque, Alpha, Additive };

/// What a shader reads from a texture that is not set. Black is clear too.
enum class StandInTexture { White, Black, Normal };

/// The GLSL function `vec4 Shade()` that colours a surface, with defaults for its inputs; see docs/graphics.md.
/// Programs are compiled on first use. Code that does not compile is logged once and draws magenta.
class Shader : public Asset {
public:
    static void Describe(TypeBuilder<Shader>& type);

    /// A built-in shader ("Lit", "Unlit/Color", "Unlit/Texture", "Sprites/Default", "Particles/Additive",
    /// "UI/Default"), or the content at "Shaders/<name>" or at "<name>". Null when there is none.
    static Ref<Shader> Find(std::string_view name);
    static Ref<Shader> Create(std::string name, std::string code, ShaderBlend blend = ShaderBlend::Opaque);
    static ShaderProperty PropertyToID(std::string_view name) { return name; }

    const MaterialPropertyBlock& Defaults() const { return m_Defaults; }
    MaterialPropertyBlock& Defaults() { return m_Defaults; }
    void SetBlend(ShaderBlend blend);
    int RenderQueue() const { return m_RenderQueue; }

    /// Makes a texture one of the shader's properties.
    void DeclareTexture(ShaderProperty name, StandInTexture standIn = StandInTexture::White);
    Texture& StandInFor(ShaderProperty name) const;

    /// One material with nothing set, shared by all who ask.
    Material& DefaultMaterial();

    /// The program for that variant, linked on first use; but a second link in one frame waits for the next frame
    /// where a program already linked paints alike (each costs a long while on a software driver).
    const GpuProgram& Program(const ShaderVariant& variant, std::span<const std::string> keywords);

protected:
    void TearDown() override;

private:
    struct Compiled {
        ShaderVariant Variant;
        std::vector<std::string> Keywords;
        GpuProgram Program;
    };

    void Compile(Compiled& compiled) const;
    const GpuProgram* FindLinkedAlike(const ShaderVariant& variant, std::span<const std::string> keywords) const;

    std::string m_Code;
    MaterialPropertyBlock m_Defaults;
    std::map<ShaderProperty, StandInTexture> m_StandIns;
    int m_RenderQueue = 2000;
    Ref<Material> m_DefaultMaterial;
    std::deque<Compiled> m_Programs;
    int m_LinkFrame = -1;  // of the last link
};

}  // namespace Engine
