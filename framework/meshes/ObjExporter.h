#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/object/Ref.h"

namespace Engine {
class Material;
class Mesh;
class MeshFilter;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace ZADidaz {

/// Writes a mesh as Wavefront OBJ text: one group for the object, then its vertices, normals and first UV channel,
/// then one material section for each submesh, every section naming the first material. A skinned mesh is written in
/// world space, posed by its bones. Numbers are written the same way whatever the user's culture, so that any
/// reader takes them. A mesh that cannot be written (no renderer, no material for its submeshes, no bone weights)
/// raises std::runtime_error; MeshToFile then leaves the file empty. For developers; main thread only.
class ObjExporter {
public:
    /// The filter's shared mesh, with the materials of the renderer beside it.
    static std::string MeshToString(const Engine::MeshFilter& filter);
    static std::string MeshToString(const Engine::SkinnedMeshRenderer& renderer);

    /// Replaces the file with UTF-8 text, without a byte-order mark.
    static void MeshToFile(const Engine::MeshFilter& filter, const std::string& fileName);
    static void MeshToFile(const Engine::SkinnedMeshRenderer& renderer, const std::string& fileName);

private:
    using Materials = std::span<const Engine::Ref<Engine::Material>>;

    static std::string MeshToString(const Engine::Mesh* mesh, Materials materials, std::string_view name);
    static std::string MeshToString(const Engine::SkinnedMeshRenderer& renderer, const Engine::Mesh* mesh,
                                    Materials materials, std::string_view name);
    static void AppendFaces(std::string& text, const Engine::Mesh& mesh, Materials materials);
    static void Empty(const std::string& fileName);
    static void Write(const std::string& fileName, std::string_view text);
};

}  // namespace ZADidaz
