#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tinygltf {
class Model;
}

/// Parses a glTF file, text or binary. Buffers and images may lie in the file, in data URIs or in files beside it, but
/// never outside its folder. Images are kept as their files, for Bitmap to decode. Throws ModelError.
namespace Engine::GltfFile {

/// Deeper trees are refused rather than followed, so that a hostile file cannot exhaust the stack.
inline constexpr int c_DeepestNode = 512;

std::unique_ptr<tinygltf::Model> Parse(const std::filesystem::path& file);

/// The nodes at the top of the file's scene, or all that are nobody's child when it has none.
std::vector<int> RootNodes(const tinygltf::Model& model);
/// A node's own name, else "Node 3"; a blend shape's from the mesh's `extras.targetNames`, else "Shape 1".
std::string NodeName(const tinygltf::Model& model, int node);
std::string ShapeName(const tinygltf::Model& model, int mesh, size_t shape);

}  // namespace Engine::GltfFile
