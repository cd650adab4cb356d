/*
 * Copies blend-shape weights from one skinned mesh to another on every late update, pairing the
 * entries of two lists by position.
 */
#include "avatar/components/BlendshapesSynchronizer.h"

#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"

namespace Quorvel {
namespace {

const Engine::Registered<BlendshapesSynchronizer> c_BlendshapesSynchronizerType("Quorvel.BlendshapesSynchronizer");

}  // namespace

void BlendshapesSynchronizer::Describe(Engine::TypeBuilder<BlendshapesSynchronizer>& type) {
    type.Field("TargetMesh", &BlendshapesSynchronizer::TargetMesh);
    type.Field("Target", &BlendshapesSynchronizer::Target);
    type.Field("CopyFromMesh", &BlendshapesSynchronizer::CopyFromMesh);
    type.Field("CopyFrom", &BlendshapesSynchronizer::CopyFrom);
    type.Field("NbBlendshapesSync", &BlendshapesSynchronizer::NbBlendshapesSync);
    type.Field("suffixToIgnore", &BlendshapesSynchronizer::suffixToIgnore);
    type.Field("chars", &BlendshapesSynchronizer::chars);
}

void BlendshapesSynchronizer::LateUpdate() {
    Synchronize();
}

void BlendshapesSynchronizer::Synchronize() {
    // The loop reads CopyFrom at Target's positions, so a shorter CopyFrom would be read past its
    // end.
    if (!TargetMesh || !CopyFromMesh || Target.empty() || Target.size() != CopyFrom.size()) {
        return;
    }
    for (size_t entry = 0; entry < Target.size(); ++entry) {
        // Just the index of an entry is used. With Target indices {4, 7} and CopyFrom indices {2,
        // 9}, target shape 4 takes the weight of source shape 2, and 7 that of 9.
        TargetMesh->SetBlendShapeWeight(Target[entry].index, CopyFromMesh->GetBlendShapeWeight(CopyFrom[entry].index));
    }
}

}  // namespace Quorvel
