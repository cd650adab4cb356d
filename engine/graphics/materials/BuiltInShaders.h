#pragma once

#include <string_view>

#include "engine/graphics/materials/Shader.h"

namespace Engine {

/// A new instance of the engine's own shader of that name, or null. Shader::Find keeps one of each.
Ref<Shader> MakeBuiltInShader(std::string_view name);

}  // namespace Engine
