/*
 * Compiles and links a shader program and lists its active uniforms, so that values can be set by
 * name. Link must come first; it also gives each sampler input its texture unit. The setters act
 * on whichever program is in use, so Use has to come before them, and a name the program lacks is
 * passed over in silence.
 */
#include "engine/graphics/gpu/GpuProgram.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

namespace Engine {

namespace {

/// Returns the compiler's complaint, or nothing.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> message{};
    if (!compiled) {
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    }
    // Attached even when it failed to compile, so the link fails too and Link reports it. Deletion
    // merely marks the shader while the program holds it.
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return message.data();
}

GpuProgram::InputType ToInputType(GLenum type) {
    switch (type) {
        case GL_FLOAT:
            return GpuProgram::InputType::Float;
        case GL_INT:
        case GL_BOOL:
            return GpuProgram::InputType::Int;
        case GL_FLOAT_VEC2:
            return GpuProgram::InputType::Vector2;
        case GL_FLOAT_VEC3:
            return GpuProgram::InputType::Vector3;
        case GL_FLOAT_VEC4:
            return GpuProgram::InputType::Vector4;
        case GL_SAMPLER_2D:
            return GpuProgram::InputType::Texture;
        default:
            return GpuProgram::InputType::Other;
    }
}

}  // namespace

void GpuProgram::Link(const std::string& vertexSource, const std::string& fragmentSource) {
    // Ensure keeps an object that exists, so without Reset a second link would attach more shaders
    // to the old program.
    m_Program.Reset();
    m_Program.Ensure();
    const GLuint program = m_Program.Name();
    const std::string complaint =
        AttachStage(program, GL_VERTEX_SHADER, vertexSource) + AttachStage(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        m_Program.Reset();
        throw GraphicsError(complaint.empty() ? message.data() : complaint);
    }
    ListInputs();
}

void GpuProgram::ListInputs() {
    const GLuint program = m_Program.Name();
    // The glUniform1i below writes to the program in use.
    Use();
    m_Inputs.clear();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 256> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &size, &type, name.data());
        const std::string_view fullName = name.data();
        // GL names an array by its first element: `values[0]` is listed as `values`, while its
        // location is asked for with the full name.
        Input input{fullName.substr(0, fullName.find('[')), ToInputType(type),
                    glGetUniformLocation(program, name.data()), -1};
        // The program remembers the unit, so it is set once here; samplers get 0, 1, 2 and so on
        // in the order listed.
        if (input.Type == InputType::Texture) {
            input.TextureUnit = nextUnit++;
            glUniform1i(input.Location, input.TextureUnit);
        }
        m_Inputs.push_back(input);
    }
}

void GpuProgram::Use() const {
    glUseProgram(m_Program.Name());
}

// Null when the program has no such active uniform; drivers may drop those that don't affect the
// result. The pointer holds until the next Link.
const GpuProgram::Input* GpuProgram::Find(ShaderProperty name) const {
    const auto found = std::ranges::find(m_Inputs, name, &Input::Name);
    return found == m_Inputs.end() ? nullptr : &*found;
}

// One Vector4 serves the plain types: spare components are ignored, and an Int drops the fraction,
// 2.9 giving 2. Textures end in the default case, so their unit isn't overwritten.
void GpuProgram::Set(const Input& input, const Vector4& value) {
    switch (input.Type) {
        case InputType::Float:
            glUniform1f(input.Location, value.x);
            break;
        case InputType::Int:
            glUniform1i(input.Location, static_cast<GLint>(value.x));
            break;
        case InputType::Vector2:
            glUniform2f(input.Location, value.x, value.y);
            break;
        case InputType::Vector3:
            glUniform3f(input.Location, value.x, value.y, value.z);
            break;
        case InputType::Vector4:
            glUniform4f(input.Location, value.x, value.y, value.z, value.w);
            break;
        default:
            break;
    }
}

void GpuProgram::Set(ShaderProperty name, const Vector4& value) const {
    if (const Input* input = Find(name)) {
        Set(*input, value);
    }
}

// `values` must hold at least one element when the name is found, as front() is read.
void GpuProgram::Set(ShaderProperty name, std::span<const Vector4> values) const {
    if (const Input* input = Find(name)) {
        glUniform4fv(input->Location, values.size(), &values.front().x);
    }
}

void GpuProgram::Set(ShaderProperty name, const Matrix4x4& value) const {
    if (const Input* input = Find(name)) {
        glUniformMatrix4fv(input->Location, 1, GL_FALSE, &value[0][0]);
    }
}

}  // namespace Engine
