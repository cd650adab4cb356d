#pragma once

#include <string>
#include <vector>

#include "avatar/catalogue/CustoBlendshape.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Quorvel {

/// Copies face shapes onto a prop that follows the face (a beard): after each frame's updates, the weight at each
/// `CopyFrom` entry's index of the source goes to the matching `Target` entry's index of the target. Lists of
/// different lengths copy nothing. Both editions. Main thread only.
class BlendshapesSynchronizer : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<BlendshapesSynchronizer>& type);

    /// Runs once a frame; public so that whoever moved the face this frame can bring the prop along.
    void Synchronize();

    Engine::Ref<Engine::SkinnedMeshRenderer> TargetMesh;
    std::vector<CustoBlendshape::BlendshapeValue> Target;
    Engine::Ref<Engine::SkinnedMeshRenderer> CopyFromMesh;
    std::vector<CustoBlendshape::BlendshapeValue> CopyFrom;
    // For authoring the lists.
    int NbBlendshapesSync = 0;
    std::string suffixToIgnore;
    std::string chars;

protected:
    void LateUpdate() override;
};

}  // namespace Quorvel
