#pragma once

#include <string>

#include "engine/audio/lipsync/LipSync.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class SkinnedMeshRenderer;

/// Opens the mouth of a mesh as far as a LipSync says, after the frame's animation. Both default to the components of
/// the same object.
class LipSyncBlendShape : public Behaviour {
public:
    static void Describe(TypeBuilder<LipSyncBlendShape>& type);

    /// Scales the whole effect, from 0 to 1.
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float intensity);
    void SetRenderer(SkinnedMeshRenderer* renderer);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<LipSync> m_LipSync;
    Ref<SkinnedMeshRenderer> m_Renderer;
    std::string m_Shape = "MouthOpen";
    float m_Intensity = 1.0f;
};

}  // namespace Engine
