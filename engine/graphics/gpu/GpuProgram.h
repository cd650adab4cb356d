#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/graphics/gpu/ShaderProperty.h"

namespace Engine {

/// A linked vertex and fragment shader. The setters apply to the program in use and ignore inputs that it lacks.
class GpuProgram {
public:
    enum class InputType { Float, Int, Vector2, Vector3, Vector4, Texture, Other };

    struct Input {
        ShaderProperty Name;
        InputType Type;
        int Location;
        int TextureUnit;
    };

    /// Throws GraphicsError with the compiler's message.
    void Link(const std::string& vertexSource, const std::string& fragmentSource);
    bool Exists() const { return m_Program.Exists(); }
    void Use() const;

    std::span<const Input> Inputs() const { return m_Inputs; }
    const Input* Find(ShaderProperty name) const;

    /// Takes as many components as the input has.
    static void Set(const Input& input, const Vector4& value);
    void Set(ShaderProperty name, const Vector4& value) const;
    void Set(ShaderProperty name, std::span<const Vector4> values) const;
    void Set(ShaderProperty name, const Matrix4x4& value) const;

private:
    void ListInputs();

    GpuHandle m_Program{GpuKind::Program};
    std::vector<Input> m_Inputs;
};

}  // namespace Engine
