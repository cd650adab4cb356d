/*
 * Builds quads, trapeziums and donuts, then checks vertices, indices and UVs against positions
 * worked out by hand. Quads share the vertices of a grid, while trapeziums give each cell four of
 * its own, which decides how a test finds a corner by index. The Modify calls rewrite an existing
 * mesh and report by their return value whether it fits. The last tests take meshes through scene
 * objects, where scaling and unsharing must leave the original shared mesh untouched.
 */
#include <cmath>

#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/meshes/MeshCreator.h"
#include "framework/meshes/MeshScaler.h"
#include "framework/meshes/NoSharedVertices.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/base/VectorMatchers.h"

namespace ZADidaz {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Testing::IsNear;

class MeshCreatorTest : public Testing::BaseFixture {
protected:
    // A unit square in the xy plane, a at the origin.
    const Vector3 m_A{0, 0, 0};
    // The four corners go around the square, but a quad stores its vertices row by row, so m_C
    // ends up at index 3 and m_D at index 2.
    const Vector3 m_B{1, 0, 0};
    const Vector3 m_C{1, 1, 0};
    const Vector3 m_D{0, 1, 0};
};

TEST_F(MeshCreatorTest, AQuadSpansItsCornersAndUVRange) {
    const auto mesh = MeshCreator::CreateQuad(m_A, m_B, m_C, m_D);
    EXPECT_EQ(mesh->Name(), "QBQuad");
    EXPECT_EQ(mesh->VertexCount(), 4);
    EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 2, 1, 1, 2, 3}));
    // Normals are made on request; the mask passed below sets the bit numbered EMeshData::Normal.
    EXPECT_TRUE(mesh->Normals().empty());

    const auto tessellated = MeshCreator::CreateQuad(m_A, m_B, m_C, m_D, Vector2(2.5f, 1), Vector2(0.5f, 0),
                                                     Vector2(1, 1), 1 << static_cast<int>(EMeshData::Normal));
    // Three columns, but each step is 1 / 2.5 of the width.
    ASSERT_EQ(tessellated->VertexCount(), 6);
    // The third column sits at 2 * 0.4 = 0.8, short of the far edge. The UVs take the same steps
    // over their own range: 0.5 + 0.5 * 0.4 = 0.7.
    EXPECT_THAT(tessellated->Vertices()[2], IsNear(Vector3(0.8f, 0, 0)));
    EXPECT_THAT(tessellated->Vertices()[5], IsNear(Vector3(0.8f, 1, 0)));
    EXPECT_THAT(tessellated->UV(0)[1], IsNear(Vector2(0.7f, 0)));
    EXPECT_EQ(tessellated->Triangles().size(), 12U);
    EXPECT_EQ(tessellated->Normals().size(), 6U);
    // The sign depends on the winding, so just the axis is checked.
    EXPECT_FLOAT_EQ(std::abs(tessellated->Normals()[0].z), 1.0f);
}

TEST_F(MeshCreatorTest, ModifyingRefusesAMeshOfAnotherSize) {
    const auto mesh = MeshCreator::CreateQuad(m_A, m_B, m_C, m_D);
    EXPECT_TRUE(MeshCreator::ModifyQuad(*mesh, m_A, m_B * 2.0f, m_C * 2.0f, m_D * 2.0f, {}, {}, {}));
    EXPECT_THAT(mesh->Vertices()[3], IsNear(Vector3(2, 2, 0)));
    // A finer grid needs more than the four vertices that this mesh has.
    EXPECT_FALSE(MeshCreator::ModifyQuad(*mesh, m_A, m_B, m_C, m_D, Vector2(2, 2), {}, {}));
    EXPECT_FALSE(MeshCreator::ModifyTrapezium(*mesh, m_A, m_B, m_C, m_D, Vector2(1, 1), {}, {}));
    // The refused calls must not have written anything, so the corner is still the doubled one.
    EXPECT_THAT(mesh->Vertices()[3], IsNear(Vector3(2, 2, 0)));
    EXPECT_TRUE(MeshCreator::ModifyQuadUV(*mesh, {}, Vector2(0, 0), Vector2(2, 4)));
    EXPECT_THAT(mesh->UV(0)[3], IsNear(Vector2(2, 4)));
}

TEST_F(MeshCreatorTest, ATrapeziumMeasuresDistancesAlongItsRows) {
    // 4 wide at the bottom, 2 at the top, 3 high.
    const auto mesh = MeshCreator::CreateTrapezium({0, 0, 0}, {4, 0, 0}, {3, 3, 0}, {1, 3, 0}, Vector2(3, 2));
    EXPECT_EQ(mesh->Name(), "QBTrapezium");
    // Three by two cells with four vertices each; neighbouring cells repeat their common corners.
    ASSERT_EQ(mesh->VertexCount(), 24);
    EXPECT_EQ(mesh->Triangles().size(), 36U);
    // Cell (1, 2) starts at vertex 20; its first corner lies halfway up, two thirds across.
    EXPECT_THAT(mesh->Vertices()[20], IsNear(Vector3(0.5f + 2.0f, 1.5f, 0)));
    const std::vector<int> triangles = mesh->Triangles();
    // The second cell starts at vertex 4. Its corners go around the cell, unlike the row order of
    // a quad, hence the different index pattern.
    EXPECT_EQ((std::vector<int>(triangles.begin() + 6, triangles.begin() + 12)), (std::vector<int>{4, 7, 5, 5, 7, 6}));
    // The first set holds distances. Halfway up, the row starts at x = 0.5, so the vertex at 2.5
    // is 2 along it. Its column starts at 8/3 on the bottom edge, which is 1/6 across and 1.5 down
    // from the vertex.
    EXPECT_THAT(mesh->UV(0)[20], IsNear(Vector2(2, std::sqrt(2.25f + 1.0f / 36)), 1e-4f));
    // The second set holds the full lengths to divide by: the width of the vertex's row, 3 here
    // and 4 at the bottom, and the length of the slanted side, the root of 1 + 9.
    EXPECT_THAT(mesh->UV(1)[20], IsNear(Vector2(3, std::sqrt(10.0f)), 1e-4f));
    EXPECT_THAT(mesh->UV(1)[0], IsNear(Vector2(4, std::sqrt(10.0f)), 1e-4f));

    // The UVs follow the vertices that the mesh holds now.
    std::vector<Vector3> stretched = mesh->Vertices();
    for (Vector3& vertex : stretched) {
        vertex.x *= 2;
    }
    mesh->SetVertices(stretched);
    EXPECT_TRUE(MeshCreator::ModifyTrapeziumUV(*mesh, Vector2(3, 2), {}, {}));
    // Doubling x makes the bottom 8 wide and the side 2 across by 3 up, hence the root of 13.
    EXPECT_THAT(mesh->UV(1)[0], IsNear(Vector2(8, std::sqrt(13.0f)), 1e-4f));
}

TEST_F(MeshCreatorTest, ACurvedTrapeziumBulgesInTheMiddleOfItsLastRow) {
    const auto mesh = MeshCreator::CreateCurvedTrapezium({0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}, Vector2(4, 2), {},
                                                         {}, 0, Vector3(0, 0, 1));
    const auto at = [&](int row, int cell, int corner) {
        return mesh->Vertices()[static_cast<size_t>(4 * (row * 4 + cell) + corner)].z;
    };
    // Last row: vertex 3 of each cell is its column k, vertex 2 of the last cell is column 4.
    EXPECT_FLOAT_EQ(at(1, 0, 3), 0);
    // Across the last row the offset follows a half sine: column 1 of 4 gives sin(45°), column 2
    // the full bulge, and both ends stay in place.
    EXPECT_FLOAT_EQ(at(1, 1, 3), std::sqrt(0.5f));
    EXPECT_FLOAT_EQ(at(1, 2, 3), 1);
    EXPECT_FLOAT_EQ(at(1, 3, 3), std::sqrt(0.5f));
    EXPECT_FLOAT_EQ(at(1, 3, 2), 0);
    EXPECT_FLOAT_EQ(at(0, 2, 0), 0);
    // The bulge grows with height: nothing at the bottom edge, half of it at the middle of the two
    // rows.
    EXPECT_FLOAT_EQ(at(0, 2, 3), 0.5f);
}

TEST_F(MeshCreatorTest, ADonutClosesOnItsFirstVertices) {
    const auto mesh = MeshCreator::CreateDonut({5, 5, 5}, 1, 2, 2);
    EXPECT_EQ(mesh->Name(), "QBQuad");
    ASSERT_EQ(mesh->VertexCount(), 6);
    const std::vector<int> triangles = mesh->Triangles();
    ASSERT_EQ(triangles.size(), 18U);
    // The ring is three pairs of inner and outer vertices. The last sector leads from pair 4, 5
    // back to pair 0, 1 instead of repeating them at the seam.
    EXPECT_EQ((std::vector<int>(triangles.end() - 6, triangles.end())), (std::vector<int>{4, 5, 0, 0, 5, 1}));
    // Centred on the origin whatever the center says, and clockwise from +x.
    EXPECT_THAT(mesh->Vertices()[1], IsNear(Vector3(2, 0, 0)));
    EXPECT_THAT(mesh->Vertices()[3], IsNear(Vector3(-1, -std::sqrt(3.0f), 0), 1e-5f));
    // The square around the outer circle maps to the unit UV range, so radius 1 of 2 lies at 0.5 +
    // 1/4.
    EXPECT_THAT(mesh->UV(0)[0], IsNear(Vector2(0.75f, 0.5f)));
    EXPECT_THAT(mesh->UV(0)[1], IsNear(Vector2(1, 0.5f)));
}

TEST_F(MeshCreatorTest, TheScalerBakesTheScaleIntoAPlane) {
    const auto object = Engine::GameObject::Create("Plane");
    const auto filter = object->AddComponent<Engine::MeshFilter>();
    const auto plane = MeshCreator::CreateQuad({-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f});
    filter->SetSharedMesh(plane);
    // The 7 has no effect on the vertices because the plane is flat in y.
    object->GetTransform()->SetLocalScale({3, 7, 1});
    // The scale moves into the vertices and the transform returns to 1, so the object keeps its
    // size.
    MeshScaler::AdaptTransformScaleToMesh(*object->GetTransform());
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(1));
    const std::vector<Vector3>& vertices = filter->Mesh()->Vertices();
    EXPECT_THAT(vertices[0], IsNear(Vector3(-1.5f, 0, -0.5f)));
    EXPECT_THAT(vertices[3], IsNear(Vector3(1.5f, 0, 0.5f)));
    // The mesh that was shared keeps its shape.
    EXPECT_THAT(plane->Vertices()[3], IsNear(Vector3(0.5f, 0, 0.5f)));

    // A null mesh, or an object without a filter, is reported in the log instead of being
    // dereferenced.
    MeshScaler::ScaleMesh(nullptr, Vector3(2));
    EXPECT_TRUE(Logged("MeshScale.ScaleMesh.mesh is invalid"));
    MeshScaler::ScaleMesh(*Engine::GameObject::Create("Bare")->GetTransform(), Vector3(2));
    EXPECT_TRUE(Logged("MeshScaler :: ScaleMesh -> Bare has no meshfilter attached"));
}

TEST_F(MeshCreatorTest, UnsharingGivesEachFaceItsOwnVertices) {
    const auto object = Engine::GameObject::Create("Roof");
    // The object stays inactive while it is assembled, so the component does its work on
    // activation, when the mesh is in place.
    object->SetActive(false);
    const auto filter = object->AddComponent<Engine::MeshFilter>();
    // Two faces folded along their shared edge.
    const auto mesh = Engine::Mesh::Create("Roof");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {1, 1, 1}, {0, 2, 0}, {1, 2, 0}});
    mesh->SetTriangles({0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5});
    mesh->RecalculateNormals();
    filter->SetSharedMesh(mesh);
    const auto unsharing = object->AddComponent<NoSharedVertices>();
    object->SetActive(true);

    // The work is done once; the component then switches itself off.
    EXPECT_FALSE(unsharing->Enabled());
    const auto& made = *filter->Mesh();
    // Four triangles with three corners each give twelve vertices, and the indices simply count
    // up. Vertex 6 is the first corner of the third triangle, a copy of old vertex 2.
    ASSERT_EQ(made.VertexCount(), 12);
    EXPECT_EQ(made.Triangles()[11], 11);
    EXPECT_THAT(made.Vertices()[6], IsNear(Vector3(0, 1, 1)));
    // Flat: both corners of the shared edge point the way of their own face.
    EXPECT_THAT(made.Normals()[1], IsNear(made.Normals()[0]));
    // Vertices 1 and 7 belong to triangles on opposite sides of the fold, so their normals must
    // differ clearly.
    EXPECT_GT(glm::length(made.Normals()[1] - made.Normals()[7]), 0.5f);
    EXPECT_EQ(mesh->VertexCount(), 6);

    const auto bare = Engine::GameObject::Create("Bare");
    bare->AddComponent<NoSharedVertices>();
    EXPECT_TRUE(Logged("No mesh on the selected object"));
}

}  // namespace
}  // namespace ZADidaz
