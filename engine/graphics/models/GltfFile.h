#pragma once

#include <filesystem>
#include <memory>

namespace tinygltf {
class Model;
}

/// Parses a glTF file, text or binary. Buffers and images may lie in the file, in data URIs or in files beside it, but
/// never outside its folder. Images are kept as their files, for Bitmap to decode. Throws ModelError.
namespace Engine::GltfFile {

std::unique_ptr<tinygltf::Model> Parse(const std::filesystem::path& file);

}  // namespace Engine::GltfFile
