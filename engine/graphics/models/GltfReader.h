#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/animation/clips/AnimationClip.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// Turns a glTF file (text or binary) into a template: an object for each node of its scene, a MeshRenderer for a
/// rigid mesh and a SkinnedMeshRenderer for one with a skin or blend shapes. A mesh with several primitives becomes one
/// Mesh with a submesh and a material for each. What the file holds is converted to this engine's space: z is
/// mirrored, triangles run clockwise and UV rows start at the bottom. Main thread only.
///
/// A file that is cut, malformed or refers to anything outside its own folder throws ModelError or ImageError and
/// leaves nothing behind.
class GltfReader {
public:
    /// `made`, when given, gets the meshes, materials and textures that the template's parts use.
    static Ref<GameObject> Read(const std::filesystem::path& file, std::vector<Ref<Object>>* made = nullptr);
    /// An animation of the file by its name (the first for an empty one), for an Animator on the template's root;
    /// null when the file has none of that name.
    static Ref<AnimationClip> ReadClip(const std::filesystem::path& file, std::string_view name);
};

}  // namespace Engine
