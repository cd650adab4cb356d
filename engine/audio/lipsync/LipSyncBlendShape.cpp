/*
 * Writes the openness of a LipSync, scaled by the intensity, into one blend shape of a skinned
 * mesh. Awake fills in the references that were not set, and LateUpdate skips the frame while one
 * of them or the mesh is absent.
 */
#include "engine/audio/lipsync/LipSyncBlendShape.h"

#include <algorithm>

#include "engine/graphics/meshes/SkinnedMeshRenderer.h"

namespace Engine {
namespace {

const Registered<LipSyncBlendShape> c_LipSyncBlendShapeType;

}  // namespace

void LipSyncBlendShape::Describe(TypeBuilder<LipSyncBlendShape>& type) {
    type.Field("m_LipSync", &LipSyncBlendShape::m_LipSync);
    type.Field("m_Renderer", &LipSyncBlendShape::m_Renderer);
    type.Field("m_Shape", &LipSyncBlendShape::m_Shape);
    type.Property("intensity", &LipSyncBlendShape::Intensity, &LipSyncBlendShape::SetIntensity);
}

void LipSyncBlendShape::SetIntensity(float intensity) {
    m_Intensity = std::clamp(intensity, 0.0f, 1.0f);
}

void LipSyncBlendShape::SetRenderer(SkinnedMeshRenderer* renderer) {
    m_Renderer = renderer;
}

void LipSyncBlendShape::Awake() {
    if (!m_LipSync) {
        m_LipSync = GetComponent<LipSync>();
    }
    if (!m_Renderer) {
        m_Renderer = GetComponent<SkinnedMeshRenderer>();
    }
}

void LipSyncBlendShape::LateUpdate() {
    if (!m_LipSync || !m_Renderer || !m_Renderer->SharedMesh()) {
        return;
    }
    // Looked up by name each frame, so that a mesh exchanged at run time is followed. A negative
    // index leaves the mesh as it is.
    if (const int shape = m_Renderer->SharedMesh()->GetBlendShapeIndex(m_Shape); shape >= 0) {
        // Full weight is 100: openness 0.5 at intensity 0.8 gives 40.
        m_Renderer->SetBlendShapeWeight(shape, 100.0f * m_Intensity * m_LipSync->Openness());
    }
}

}  // namespace Engine
