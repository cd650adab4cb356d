#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/object/Ref.h"
#include "engine/graphics/gpu/ShaderProperty.h"
#include "engine/graphics/textures/Texture.h"

namespace Engine {

/// Named values for a shader. A renderer's block overrides its materials without changing them. Floats, integers,
/// vectors and colours share one kind of slot; what was never set reads as zero.
class MaterialPropertyBlock {
public:
    bool IsEmpty() const { return m_Numbers.empty() && m_Textures.empty(); }
    void Clear();
    bool HasProperty(ShaderProperty name) const { return FindVector(name) || FindTexture(name); }

    void SetFloat(ShaderProperty name, float value) { SetVector(name, {value, 0.0f, 0.0f, 0.0f}); }
    void SetInt(ShaderProperty name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(ShaderProperty name, const Color& value) { SetVector(name, value.ToVector4()); }
    void SetVector(ShaderProperty name, const Vector4& value);
    void SetTexture(ShaderProperty name, Texture* texture);

    float GetFloat(ShaderProperty name) const { return GetVector(name).x; }
    int GetInt(ShaderProperty name) const { return static_cast<int>(GetFloat(name)); }
    Color GetColor(ShaderProperty name) const { return Color(GetVector(name)); }
    Vector4 GetVector(ShaderProperty name) const;
    Ref<Texture> GetTexture(ShaderProperty name) const;

    /// Null when never set. Valid until the next change.
    const Vector4* FindVector(ShaderProperty name) const;
    const Ref<Texture>* FindTexture(ShaderProperty name) const;
    /// The names that hold a value: the numbers', then the textures'.
    std::vector<ShaderProperty> Names() const;

private:
    std::vector<std::pair<ShaderProperty, Vector4>> m_Numbers;
    std::vector<std::pair<ShaderProperty, Ref<Texture>>> m_Textures;
};

/// Lets content fill a block through the maps "floats", "colors" and "vectors". `blockOf` gives an instance's block.
template <class T, class BlockOf>
void DescribeShaderValues(TypeBuilder<T>& type, BlockOf blockOf) {
    const auto describe = [&]<class Value>(const char* key,
                                           void (*set)(MaterialPropertyBlock&, ShaderProperty, Value)) {
        using Values = std::map<std::string, Value>;
        type.template Shorthand<Values>(key, [blockOf, set](T& owner, const Values& values) {
            for (const auto& [name, value] : values) {
                set(blockOf(owner), name, value);
            }
        });
    };
    using Block = MaterialPropertyBlock;
    describe(
        "floats", +[](Block& block, ShaderProperty name, float value) { block.SetFloat(name, value); });
    describe(
        "colors", +[](Block& block, ShaderProperty name, Color value) { block.SetColor(name, value); });
    describe(
        "vectors", +[](Block& block, ShaderProperty name, Vector4 value) { block.SetVector(name, value); });
}

}  // namespace Engine
