/*
 * Deforms a mesh on the processor and draws the result from vertices already in world space.
 * Bounds, BakeMesh and Draw first call UpdatePose, which compares the mesh, its version, the bone
 * matrices and the blend shape weights with those kept in m_Pose, and recomputes only when one
 * differs. The order is fixed: rest vertices, then blend shapes, then bones, which also measure
 * the extent. Draw uploads the vertices only after such a change or when the geometry isn't
 * uploaded.
 */
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/log/Log.h"
#include "engine/core/math/VectorMath.h"

namespace Engine {

namespace {

const Registered<SkinnedMeshRenderer> c_SkinnedMeshRendererType;

// Divides a weight into a share of the offsets: 25 moves the vertices by a quarter of them.
constexpr float c_WholeBlendShape = 100.0f;

}  // namespace

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Field("m_Mesh", &SkinnedMeshRenderer::m_Mesh);
    type.Field("m_Bones", &SkinnedMeshRenderer::m_Bones);
    type.Field("m_RootBone", &SkinnedMeshRenderer::m_RootBone);
    type.Field("m_BlendShapeWeights", &SkinnedMeshRenderer::m_BlendShapeWeights);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    // A negative index turns into a huge unsigned number, so the one comparison refuses it too.
    return static_cast<size_t>(index) < m_BlendShapeWeights.size() ? m_BlendShapeWeights[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    const int count = m_Mesh ? m_Mesh->BlendShapeCount() : 0;
    if (index < 0 || index >= count) {
        Log::Error(fmt::format("There is no blend shape {} among {}", index, count), this);
        return;
    }
    // The list may be shorter than the mesh's shapes, or longer after a change of mesh. New
    // entries start at 0, and surplus ones are cut.
    m_BlendShapeWeights.resize(count, 0.0f);
    m_BlendShapeWeights[index] = weight;
}

bool SkinnedMeshRenderer::UpdateBoneMatrices() const {
    const std::vector<Matrix4x4>& bindPoses = m_Mesh->BindPoses();
    // One matrix more than the bind poses: with 3 poses, slots 0 to 2 belong to bones and slot 3
    // to the object itself.
    bool changed = m_Pose.BoneMatrices.size() != bindPoses.size() + 1;
    m_Pose.BoneMatrices.resize(bindPoses.size() + 1, Matrix4x4(1.0f));
    for (size_t index = 0; index <= bindPoses.size(); ++index) {
        const bool hasBone = index < bindPoses.size() && index < m_Bones.size() && m_Bones[index];
        // A bind pose takes a vertex from mesh space into the bone's space, and the bone then
        // takes it into the world. An empty or absent bone gets the object's matrix instead.
        const Matrix4x4 matrix =
            hasBone ? m_Bones[index]->LocalToWorld() * bindPoses[index] : GetTransform()->LocalToWorld();
        changed |= matrix != m_Pose.BoneMatrices[index];
        m_Pose.BoneMatrices[index] = matrix;
    }
    return changed;
}

// Needs a mesh, since m_Mesh is read unchecked. It is const because it changes only the mutable
// m_Pose.
void SkinnedMeshRenderer::UpdatePose() const {
    // The version catches a mesh that was edited in place, which the handle alone would not show.
    const bool meshChanged = m_Pose.Source.Get() != m_Mesh.Get() || m_Pose.SourceVersion != m_Mesh->Version();
    if (meshChanged) {
        m_Pose.Source = m_Mesh;
        m_Pose.SourceVersion = m_Mesh->Version();
        m_Mesh->Fill(m_Pose.Geometry);
        m_Pose.Rest = m_Pose.Geometry.Vertices;
    }
    // UpdateBoneMatrices must come first: it also stores the matrices that ApplyBones reads, and
    // after a true condition it would be skipped.
    if (UpdateBoneMatrices() || meshChanged || m_Pose.Weights != m_BlendShapeWeights) {
        m_Pose.Weights = m_BlendShapeWeights;
        // Both steps below write over the vertices in place, so without a fresh start from Rest
        // each deformation would be added to the last.
        m_Pose.Geometry.Vertices = m_Pose.Rest;
        ApplyBlendShapes();
        ApplyBones();
        m_Pose.IsUploaded = false;
    }
}

void SkinnedMeshRenderer::ApplyBlendShapes() const {
    for (int index = 0; index < m_Mesh->BlendShapeCount(); ++index) {
        const float share = GetBlendShapeWeight(index) / c_WholeBlendShape;
        if (share == 0.0f) {
            continue;
        }
        for (const BlendShape::Offset& offset : m_Mesh->BlendShapes()[index].Offsets) {
            SurfaceVertex& vertex = m_Pose.Geometry.Vertices[offset.Vertex];
            vertex.Position += offset.Position * share;
            vertex.Normal += offset.Normal * share;
        }
    }
}

void SkinnedMeshRenderer::ApplyBones() const {
    const std::vector<BoneWeight>& weights = m_Mesh->BoneWeights();
    const std::vector<Matrix4x4>& matrices = m_Pose.BoneMatrices;
    // Ties a vertex without weights wholly to the last matrix, the object's own.
    const BoneWeight rigid{{static_cast<int>(matrices.size()) - 1}, {1.0f}};
    Vector3 low(std::numeric_limits<float>::max());
    // Starting inside out, the first vertex sets both corners.
    Vector3 high = -low;
    for (size_t index = 0; index < m_Pose.Geometry.Vertices.size(); ++index) {
        SurfaceVertex& vertex = m_Pose.Geometry.Vertices[index];
        const BoneWeight& weight = weights.empty() || weights[index].Weights[0] == 0.0f ? rigid : weights[index];
        Vector4 position(0.0f);
        Vector4 normal(0.0f);
        for (size_t slot = 0; slot < weight.Bones.size(); ++slot) {
            if (weight.Weights[slot] != 0.0f) {
                // A bone number past the end falls to the object's matrix: with 4 matrices, bone 7
                // reads slot 3.
                const Matrix4x4& matrix = matrices[std::min<size_t>(weight.Bones[slot], matrices.size() - 1)];
                position += matrix * Vector4(vertex.Position, 1.0f) * weight.Weights[slot];
                // The fourth component of 0 keeps the matrix's translation out of the normal.
                normal += matrix * Vector4(vertex.Normal, 0.0f) * weight.Weights[slot];
            }
        }
        vertex.Position = position;
        vertex.Normal = normal;
        low = glm::min(low, vertex.Position);
        high = glm::max(high, vertex.Position);
    }
    // Without vertices the corners would still be inside out.
    m_Pose.Extent = m_Pose.Rest.empty() ? Engine::Bounds() : Engine::Bounds::MinMax(low, high);
}

void SkinnedMeshRenderer::BakeMesh(Mesh& snapshot) const {
    UpdatePose();
    // The pose is in world space, so the object's own transform has to be taken out again.
    const Matrix4x4 toLocal = GetTransform()->WorldToLocal();
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    for (const SurfaceVertex& vertex : m_Pose.Geometry.Vertices) {
        positions.push_back(VectorMath::MultiplyPoint(toLocal, vertex.Position));
        // Blending and scaling may have changed the length of the normals.
        normals.push_back(VectorMath::Normalized(VectorMath::MultiplyVector(toLocal, vertex.Normal)));
    }
    snapshot.Clear();
    snapshot.SetVertices(std::move(positions));
    snapshot.SetNormals(std::move(normals));
    snapshot.SetColors(m_Mesh->Colors());
    for (int channel = 0; channel < Mesh::c_UVChannels; ++channel) {
        snapshot.SetUV(channel, m_Mesh->UV(channel));
    }
    // Deforming moves vertices but keeps their order, so the triangles, colours and texture
    // coordinates of the source still fit.
    for (int subMesh = 0; subMesh < m_Mesh->SubMeshCount(); ++subMesh) {
        snapshot.SetTriangles(m_Mesh->Triangles(subMesh), subMesh);
    }
}

Bounds SkinnedMeshRenderer::Bounds() const {
    if (!m_Mesh) {
        return {GetTransform()->Position(), Vector3(0.0f)};
    }
    UpdatePose();
    return m_Pose.Extent;
}

int SkinnedMeshRenderer::PartCount() const {
    const int subMeshes = m_Mesh ? m_Mesh->SubMeshCount() : 0;
    return subMeshes == 0 ? 0 : std::max(subMeshes, static_cast<int>(SharedMaterials().size()));
}

void SkinnedMeshRenderer::Draw(const RenderView& view, int part) {
    UpdatePose();
    if (!m_Pose.IsUploaded || !m_Pose.Geometry.IsUploaded()) {
        m_Pose.Geometry.Upload();
        m_Pose.IsUploaded = true;
    }
    // The identity, because the object's matrix is already in the vertices; applying it again
    // would move the mesh twice.
    SurfaceLook look = LookOf(part, Matrix4x4(1.0f));
    // A negative determinant means a reflection. The first matrix speaks for the whole mesh, and
    // it exists even without bones, since the object's own is then the first.
    look.Mirrored = glm::determinant(m_Pose.BoneMatrices.front()) < 0.0f;
    m_Mesh->DrawSubMesh(m_Pose.Geometry, part, view, look);
}

void SkinnedMeshRenderer::TearDown() {
    Renderer::TearDown();
    m_Mesh = nullptr;
    // The pose holds a second handle to the mesh in Source, which would otherwise outlast the one
    // cleared above.
    m_Pose = {};
}

}  // namespace Engine
