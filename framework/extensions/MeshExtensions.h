#pragma once

#include <string>

namespace Engine {
class MeshFilter;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace ZADidaz::EngineExtensions {

/// Exports the mesh as an OBJ file in the "Exports" folder two levels above the data folder, in the given subfolder,
/// named after the object unless a name is given. For developers; what ObjExporter raises is passed on.
void ToOBJ(const Engine::SkinnedMeshRenderer& renderer, const std::string& folder);
void ToOBJ(const Engine::MeshFilter& filter, const std::string& folder);
void ToOBJ(const Engine::MeshFilter& filter, const std::string& folder, const std::string& name);

/// The folder that those write into, with a trailing slash.
std::string ExportFolder(const std::string& folder);

}  // namespace ZADidaz::EngineExtensions
