#pragma once

#include <vector>

#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/rendering/Renderer.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Draws a mesh deformed by blend shapes and then by bones. The deformation is worked out on the processor, and only
/// for a pose that is drawn or asked for. Without bones, and in place of a missing one, the mesh follows its object.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    Ref<Mesh> SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(Mesh* mesh) { m_Mesh = mesh; }

    /// In the order of the mesh's bind poses. Giving it another skeleton's list makes it follow that one.
    const std::vector<Ref<Transform>>& Bones() const { return m_Bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { m_Bones = std::move(bones); }
    Ref<Transform> RootBone() const { return m_RootBone; }
    void SetRootBone(Transform* bone) { m_RootBone = bone; }

    /// 100 is the whole shape. An index that the mesh lacks reads as 0; setting it logs an error.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// Replaces a mesh by the present pose, in this object's space.
    void BakeMesh(Mesh& snapshot) const;

    Engine::Bounds Bounds() const override;
    void Draw(const RenderView& view, int part) override;

protected:
    int PartCount() const override;
    std::string_view StandardShader() const override { return "Lit"; }
    void TearDown() override;

private:
    /// The deformed mesh in world space, with what it was made from.
    struct Pose {
        Ref<Mesh> Source;
        uint32_t SourceVersion = 0;
        std::vector<float> Weights;
        std::vector<Matrix4x4> BoneMatrices;  // the object's own comes last
        std::vector<SurfaceVertex> Rest;
        SurfaceGeometry Geometry;
        Engine::Bounds Extent;
        bool IsUploaded = false;
    };

    void UpdatePose() const;
    bool UpdateBoneMatrices() const;
    void ApplyBlendShapes() const;
    void ApplyBones() const;

    Ref<Mesh> m_Mesh;
    std::vector<Ref<Transform>> m_Bones;
    Ref<Transform> m_RootBone;
    std::vector<float> m_BlendShapeWeights;
    mutable Pose m_Pose;
};

}  // namespace Engine
