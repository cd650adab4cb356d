#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace Engine {

/// The name of a shader's input, looked up once so that it compares as a number. Any text converts to one; keep it in
/// a function-local static where it is used every frame. Main thread only.
class ShaderProperty {
public:
    ShaderProperty(std::string_view name);
    ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}
    ShaderProperty(const std::string& name) : ShaderProperty(std::string_view(name)) {}

    const std::string& Name() const;
    int Id() const { return m_Id; }

    auto operator<=>(const ShaderProperty&) const = default;

private:
    int m_Id;
};

}  // namespace Engine
