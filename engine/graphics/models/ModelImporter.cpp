#include "engine/content/Assets.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/models/GltfReader.h"

namespace Engine {

namespace {

Ref<Object> ImportModel(const AssetImporter::Request& request) {
    return GltfReader::Read(request.file, request.made);
}

/// Every renderer below a model's root, in the order of the tree.
std::vector<Ref<Renderer>> RenderersOf(const std::string& path) {
    const Ref<GameObject> model = Assets::LoadOrThrow(path, TypeOf<GameObject>()).As<GameObject>();
    if (!model) {
        return {};
    }
    return model->GetComponentsInChildren<Renderer>(true);
}

/// "Models/Buddy#Body" is the mesh of that name in the model.
Ref<Object> ImportModelMesh(const AssetImporter::Request& request) {
    for (const Ref<Renderer>& renderer : RenderersOf(request.path)) {
        Ref<Mesh> mesh;
        if (const Ref<SkinnedMeshRenderer> skinned = renderer.As<SkinnedMeshRenderer>()) {
            mesh = skinned->SharedMesh();
        } else if (const Ref<MeshFilter> filter = renderer->GetGameObject()->GetComponent<MeshFilter>()) {
            mesh = filter->SharedMesh();
        }
        if (mesh && (request.part.empty() || mesh->Name() == request.part)) {
            return mesh;
        }
    }
    return nullptr;
}

/// "Models/Buddy#Skin" is the material of that name in the model.
Ref<Object> ImportModelMaterial(const AssetImporter::Request& request) {
    for (const Ref<Renderer>& renderer : RenderersOf(request.path)) {
        for (const Ref<Material>& material : renderer->SharedMaterials()) {
            if (material && (request.part.empty() || material->Name() == request.part)) {
                return material;
            }
        }
    }
    return nullptr;
}

/// "Models/Buddy#Nod" is the animation of that name in the model.
Ref<Object> ImportModelClip(const AssetImporter::Request& request) {
    return GltfReader::ReadClip(request.file, request.part);
}

const AssetImporter c_ModelImporter(&TypeOf<GameObject>, {".glb", ".gltf"}, &ImportModel);
const AssetImporter c_ModelMeshImporter(&TypeOf<Mesh>, {".glb", ".gltf"}, &ImportModelMesh);
const AssetImporter c_ModelMaterialImporter(&TypeOf<Material>, {".glb", ".gltf"}, &ImportModelMaterial);
const AssetImporter c_ModelClipImporter(&TypeOf<AnimationClip>, {".glb", ".gltf"}, &ImportModelClip);

}  // namespace

}  // namespace Engine
