/*
 * Exports the mesh of a renderer or filter to an OBJ file, making the target folder first and
 * leaving the writing to ObjExporter.
 */
#include "framework/extensions/MeshExtensions.h"

#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/files/IO.h"
#include "framework/meshes/ObjExporter.h"

namespace ZADidaz::EngineExtensions {

std::string ExportFolder(const std::string& folder) {
    // The trailing slash is needed twice: callers append the file name directly, and
    // IO::CreateDirectory makes the parent of the path it gets, which without the slash would
    // leave out the last folder.
    return IO::DataPath() + "/../../Exports/" + folder + "/";
}

void ToOBJ(const Engine::SkinnedMeshRenderer& renderer, const std::string& folder) {
    const std::string directory = ExportFolder(folder);
    IO::CreateDirectory(directory);
    ObjExporter::MeshToFile(renderer, directory + renderer.Name() + ".obj");
}

void ToOBJ(const Engine::MeshFilter& filter, const std::string& folder) {
    ToOBJ(filter, folder, filter.GetGameObject()->Name());
}

void ToOBJ(const Engine::MeshFilter& filter, const std::string& folder, const std::string& name) {
    const std::string directory = ExportFolder(folder);
    IO::CreateDirectory(directory);
    ObjExporter::MeshToFile(filter, directory + name + ".obj");
}

}  // namespace ZADidaz::EngineExtensions
