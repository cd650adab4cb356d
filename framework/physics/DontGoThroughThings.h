#pragma once

#include "framework/object/QBBehaviour.h"

namespace ZADidaz::Physics {

/// Keeps a fast rigid body from passing through a thin collider between two fixed steps: every step it casts a ray
/// along the velocity, counts the whole steps left before the hit and, with `CCD`, pulls the body back in front of
/// an obstacle that this step would reach. Its object needs a collider. Main thread only.
class DontGoThroughThings : public QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<DontGoThroughThings>& type);

    float SkinWidth() const { return m_SkinWidth; }
    void SetSkinWidth(float share) { m_SkinWidth = share; }
    bool CCD() const { return m_CCD; }
    void SetCCD(bool ccd) { m_CCD = ccd; }
    int LayerMask() const { return m_LayerMask; }
    void SetLayerMask(int mask) { m_LayerMask = mask; }
    /// -3 before the first step; -2 without an awake, dynamic body; -1 when the ray hits nothing; else whole steps
    /// before the hit.
    int FramesBeforeCollision() const { return m_FramesBeforeCollision; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    static constexpr float c_RayLength = 1000.0f;
    static constexpr float c_MinSquaredSpeed = 0.001f;

    void Initialize();
    void LaunchRay();

    float m_MinimumExtent = 0.0f;  // the collider's smallest half size
    float m_PartialExtent = 0.0f;
    float m_SkinWidth = 0.1f;
    int m_LayerMask = 0xFFFFFF;  // layers 0 to 23
    bool m_CCD = false;
    int m_FramesBeforeCollision = -3;
};

}  // namespace ZADidaz::Physics
