#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/clips/AnimationClip.h"

namespace tinygltf {
class Model;
}

namespace Engine {

/// Turns an animation of a parsed glTF file into an AnimationClip for an Animator on the model's root: a curve for each
/// moved node's position, rotation (as angles, each key turned the short way from the one before) or scale, and one
/// for each blend shape whose weights it keys. LINEAR and STEP keep their meaning; a CUBICSPLINE keeps its values and
/// eases between them. Throws ModelError.
class GltfAnimationReader {
public:
    explicit GltfAnimationReader(const tinygltf::Model& model);

    /// The animation of that name, or the first one for an empty name; null when there is none.
    Ref<AnimationClip> Read(std::string_view name) const;

private:
    void AddPaths(int node, const std::string& parent, int depth);
    void AddCurves(int animation, int channel, AnimationClip& clip) const;

    const tinygltf::Model& m_Model;
    std::map<int, std::string> m_Paths;  // of each node, from the model's root
};

}  // namespace Engine
