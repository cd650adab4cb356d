/*
 * Builds and reshapes three kinds of flat or bent mesh: a quad grid, a trapezium of separate cells
 * and a ring. The Create methods fill in missing arguments, compute vertices, UVs and indices into
 * local vectors, and hand them to the mesh before Finish derives the rest. The Modify methods
 * accept a mesh only if its sizes match the tessellation, and otherwise return false and leave it
 * as it was. Vertex, UV and index routines share one numbering per shape, so a change to the
 * layout in one has to be made in the others.
 */
#include "framework/meshes/MeshCreator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/meshes/Mesh.h"

namespace ZADidaz {

using Engine::Vector2;
using Engine::Vector3;

// The UVs at two opposite corners of a shape. Nothing orders them, so a Max below Min mirrors the
// texture along that axis.
struct MeshCreator::UVRange {
    Vector2 Min;
    Vector2 Max;
};

namespace {

// Cuts off the fraction: a tessellation of 2.5 makes 2 columns, although the step between them is
// still 1 / 2.5.
int Whole(float value) {
    return static_cast<int>(value);
}

// The enumerator's value is the number of its bit, not the mask itself: a value of 3 would be
// tested with 8.
bool Wants(int meshDataMask, EMeshData data) {
    return (meshDataMask & (1 << static_cast<int>(data))) != 0;
}

// Neighbouring cells share their vertices, so 3 by 2 cells need 4 * 3 = 12.
size_t QuadVertexCount(Vector2 tesselation) {
    return static_cast<size_t>(Whole(tesselation.x) + 1) * static_cast<size_t>(Whole(tesselation.y) + 1);
}

// Each cell owns its four corners, so 3 by 2 cells need 24 vertices, twice as many as the shared
// grid of a quad.
size_t TrapeziumVertexCount(Vector2 tesselation) {
    return static_cast<size_t>(Whole(tesselation.x)) * static_cast<size_t>(Whole(tesselation.y)) * 4;
}

}  // namespace

// Both components come out at least 1, so the Compute methods can divide by them and find at least
// one cell. A fraction above 1 is kept.
Vector2 MeshCreator::EnsureTesselation(OptionalVector2 tesselation) {
    const Vector2 value = tesselation.value_or(Vector2(1, 1));
    return {std::max(value.x, 1.0f), std::max(value.y, 1.0f)};
}

// A ring of fewer than three segments would enclose no area.
int MeshCreator::EnsureTesselation(int tesselation) {
    return std::max(tesselation, 3);
}

// Each limit has its own default, so a caller may give just one of them.
MeshCreator::UVRange MeshCreator::EnsureUV(OptionalVector2 minUV, OptionalVector2 maxUV) {
    return {minUV.value_or(Vector2(0, 0)), maxUV.value_or(Vector2(1, 1))};
}

// Has to run last: bounds and normals depend on the final vertices and triangles, and the tangents
// are asked for after the normals. The bounds are refreshed whatever the mask says.
void MeshCreator::Finish(Engine::Mesh& mesh, int meshDataMask) {
    mesh.RecalculateBounds();
    if (Wants(meshDataMask, EMeshData::Normal)) {
        mesh.RecalculateNormals();
    }
    if (Wants(meshDataMask, EMeshData::Tangent)) {
        mesh.RecalculateTangents();
    }
}

// Quad ---------------------------------------------------------------------------------------------------------------

Engine::Ref<Engine::Mesh> MeshCreator::CreateQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d,
                                                  OptionalVector2 tesselation, OptionalVector2 minUV,
                                                  OptionalVector2 maxUV, int meshDataMask) {
    Engine::Ref<Engine::Mesh> mesh = Engine::Mesh::Create("QBQuad");
    // The Compute methods take their tessellation and UV range as they are, so both are completed
    // here.
    ComputeQuad(*mesh, a, b, c, d, EnsureTesselation(tesselation), EnsureUV(minUV, maxUV), meshDataMask);
    return mesh;
}

bool MeshCreator::ModifyQuad(Engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d,
                             OptionalVector2 tesselation, OptionalVector2 minUV, OptionalVector2 maxUV,
                             int meshDataMask) {
    const Vector2 tess = EnsureTesselation(tesselation);
    const size_t count = QuadVertexCount(tess);
    // Only the totals are compared, so a mesh of 1 by 5 cells also passes for 2 by 3, with 12
    // vertices each. That is harmless here, since ComputeQuad renews the triangles too.
    if (mesh.Vertices().size() != count || mesh.UV(0).size() != count) {
        return false;
    }
    ComputeQuad(mesh, a, b, c, d, tess, EnsureUV(minUV, maxUV), meshDataMask);
    return true;
}

// Replaces the UVs alone. The tessellation has to be the one that the mesh was built with:
// vertices and triangles stay, and another grid with the same total would pass the check but
// number its vertices differently.
bool MeshCreator::ModifyQuadUV(Engine::Mesh& mesh, OptionalVector2 tesselation, OptionalVector2 minUV,
                               OptionalVector2 maxUV) {
    const Vector2 tess = EnsureTesselation(tesselation);
    if (mesh.UV(0).size() != QuadVertexCount(tess)) {
        return false;
    }
    std::vector<Vector2> uv;
    ComputeQuadUV(uv, tess, EnsureUV(minUV, maxUV));
    mesh.SetUV(0, std::move(uv));
    return true;
}

void MeshCreator::ComputeQuad(Engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 tesselation,
                              const UVRange& uv, int meshDataMask) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    ComputeQuadVertices(vertices, a, b, c, d, tesselation);
    ComputeQuadUV(uvs, tesselation, uv);
    // The triangles go first, so that a shrinking vertex list never outlives the indices that name it.
    mesh.SetTriangles({});
    // The vertices go in before the new triangles, whose indices refer to them.
    mesh.SetVertices(std::move(vertices));
    mesh.SetUV(0, std::move(uvs));
    mesh.SetTriangles(TriangulateQuad(tesselation));
    Finish(mesh, meshDataMask);
}

// Lays the grid out row by row: vertex k of row r sits at r * (columns + 1) + k. Rows start on the
// edge from a to b and move towards the one from d to c. With 2 by 1 cells, index 4 is the
// midpoint between d and c.
void MeshCreator::ComputeQuadVertices(std::vector<Vector3>& vertices, Vector3 a, Vector3 b, Vector3 c, Vector3 d,
                                      Vector2 tesselation) {
    const int columns = Whole(tesselation.x);
    const int rows = Whole(tesselation.y);
    vertices.assign(QuadVertexCount(tesselation), Vector3(0));
    // The fractions add up step by step, so that a fractional tessellation keeps its step.
    float s = 0;
    for (int r = 0; r <= rows; ++r) {
        // Each row runs between a point on the edge a-d and one on b-c, so the four corners may
        // form any quadrilateral.
        const Vector3 left = a + (d - a) * s;
        const Vector3 right = b + (c - b) * s;
        float t = 0;
        for (int k = 0; k <= columns; ++k) {
            vertices[static_cast<size_t>(r * (columns + 1) + k)] = left + (right - left) * t;
            // With 2.5 columns t takes the values 0, 0.4 and 0.8, so the last vertex stops short
            // of the right edge.
            t += 1.0f / tesselation.x;
        }
        s += 1.0f / tesselation.y;
    }
}

// Walks the grid just as ComputeQuadVertices does, so that each UV lands at the index of its
// vertex. The first coordinate grows from a to b, the second from a to d.
void MeshCreator::ComputeQuadUV(std::vector<Vector2>& uv, Vector2 tesselation, const UVRange& range) {
    const int columns = Whole(tesselation.x);
    const int rows = Whole(tesselation.y);
    uv.assign(QuadVertexCount(tesselation), Vector2(0));
    float s = 0;
    for (int r = 0; r <= rows; ++r) {
        float t = 0;
        for (int k = 0; k <= columns; ++k) {
            uv[static_cast<size_t>(r * (columns + 1) + k)] = {range.Min.x + (range.Max.x - range.Min.x) * t,
                                                              range.Min.y + (range.Max.y - range.Min.y) * s};
            t += 1.0f / tesselation.x;
        }
        s += 1.0f / tesselation.y;
    }
}

std::vector<int> MeshCreator::TriangulateQuad(Vector2 tesselation) {
    const int columns = Whole(tesselation.x);
    const int rows = Whole(tesselation.y);
    std::vector<int> triangles;
    triangles.reserve(static_cast<size_t>(columns * rows * 6));
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < columns; ++k) {
            // p is the cell's corner nearest a, and q the vertex one row further on.
            const int p = r * (columns + 1) + k;
            const int q = p + columns + 1;
            // A single cell gives 0, 2, 1 and 1, 2, 3, that is a, d, b and b, d, c. Both triangles
            // wind the same way; changing the order of one would turn its face round.
            triangles.insert(triangles.end(), {p, q, p + 1, p + 1, q, q + 1});
        }
    }
    return triangles;
}

// Trapezium ----------------------------------------------------------------------------------------------------------

Engine::Ref<Engine::Mesh> MeshCreator::CreateTrapezium(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 tesselation,
                                                       OptionalVector2 minUV, OptionalVector2 maxUV, int meshDataMask) {
    Engine::Ref<Engine::Mesh> mesh = Engine::Mesh::Create("QBTrapezium");
    // The empty last argument means no curve at all, which selects the straight vertices.
    ComputeTrapezium(*mesh, a, b, c, d, EnsureTesselation(tesselation), EnsureUV(minUV, maxUV), meshDataMask, {});
    return mesh;
}

bool MeshCreator::ModifyTrapezium(Engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 tesselation,
                                  OptionalVector2 minUV, OptionalVector2 maxUV, int meshDataMask) {
    return ModifyCurvedTrapezium(mesh, a, b, c, d, tesselation, minUV, maxUV, meshDataMask, {});
}

bool MeshCreator::ModifyTrapeziumUV(Engine::Mesh& mesh, Vector2 tesselation, OptionalVector2 minUV,
                                    OptionalVector2 maxUV) {
    return ModifyTrapeziumUVs(mesh, tesselation, minUV, maxUV);
}

Engine::Ref<Engine::Mesh> MeshCreator::CreateCurvedTrapezium(Vector3 a, Vector3 b, Vector3 c, Vector3 d,
                                                             Vector2 tesselation, OptionalVector2 minUV,
                                                             OptionalVector2 maxUV, int meshDataMask,
                                                             std::optional<Vector3> curveDir) {
    Engine::Ref<Engine::Mesh> mesh = Engine::Mesh::Create("QBTrapezium");
    // A missing direction becomes a zero vector. That takes the curved path but moves nothing, so
    // the outcome matches the straight shape.
    ComputeTrapezium(*mesh, a, b, c, d, EnsureTesselation(tesselation), EnsureUV(minUV, maxUV), meshDataMask,
                     curveDir.value_or(Vector3(0)));
    return mesh;
}

bool MeshCreator::ModifyCurvedTrapezium(Engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d,
                                        Vector2 tesselation, OptionalVector2 minUV, OptionalVector2 maxUV,
                                        int meshDataMask, std::optional<Vector3> curveDir) {
    const Vector2 tess = EnsureTesselation(tesselation);
    const size_t count = TrapeziumVertexCount(tess);
    // A trapezium carries two UV sets, and a mesh without a full second one is turned away.
    if (mesh.Vertices().size() != count || mesh.UV(0).size() != count || mesh.UV(1).size() != count) {
        return false;
    }
    ComputeTrapezium(mesh, a, b, c, d, tess, EnsureUV(minUV, maxUV), meshDataMask, curveDir);
    return true;
}

// The direction is not needed, because the UVs are measured on the vertices that the mesh already
// has, bent or not.
bool MeshCreator::ModifyCurvedTrapeziumUV(Engine::Mesh& mesh, Vector2 tesselation, OptionalVector2 minUV,
                                          OptionalVector2 maxUV, [[maybe_unused]] std::optional<Vector3> curveDir) {
    return ModifyTrapeziumUVs(mesh, tesselation, minUV, maxUV);
}

bool MeshCreator::ModifyTrapeziumUVs(Engine::Mesh& mesh, Vector2 tesselation, OptionalVector2 minUV,
                                     OptionalVector2 maxUV) {
    const Vector2 tess = EnsureTesselation(tesselation);
    const size_t count = TrapeziumVertexCount(tess);
    if (mesh.Vertices().size() != count || mesh.UV(0).size() != count || mesh.UV(1).size() != count) {
        return false;
    }
    std::vector<Vector2> uvShiftedPos;
    std::vector<Vector2> uvWidthHeight;
    // Both sets are computed before either is stored, and they have to be replaced together, since
    // the first is scaled by the lengths in the second.
    ComputeTrapeziumUV(mesh.Vertices(), uvShiftedPos, uvWidthHeight, tess, EnsureUV(minUV, maxUV));
    mesh.SetUV(0, std::move(uvShiftedPos));
    mesh.SetUV(1, std::move(uvWidthHeight));
    return true;
}

void MeshCreator::ComputeTrapezium(Engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 tesselation,
                                   const UVRange& uv, int meshDataMask, std::optional<Vector3> curveDir) {
    std::vector<Vector3> vertices;
    if (curveDir) {
        ComputeCurvedTrapeziumVertices(vertices, a, b, c, d, tesselation, *curveDir);
    } else {
        ComputeTrapeziumVertices(vertices, a, b, c, d, tesselation);
    }
    std::vector<Vector2> uvShiftedPos;
    std::vector<Vector2> uvWidthHeight;
    // The UVs are measured after any bending, so the distances in them include the curve.
    ComputeTrapeziumUV(vertices, uvShiftedPos, uvWidthHeight, tesselation, uv);
    // Emptied before the vertices change, for the same reason as in ComputeQuad.
    mesh.SetTriangles({});
    mesh.SetVertices(std::move(vertices));
    mesh.SetUV(0, std::move(uvShiftedPos));
    mesh.SetUV(1, std::move(uvWidthHeight));
    mesh.SetTriangles(TriangulateTrapezium(tesselation));
    Finish(mesh, meshDataMask);
}

// Writes four vertices per cell, starting at 4 * (r * columns + k), in the order of the corners a,
// b, c, d. ComputeTrapeziumUV and TriangulateTrapezium rely on this order.
void MeshCreator::ComputeTrapeziumVertices(std::vector<Vector3>& vertices, Vector3 a, Vector3 b, Vector3 c, Vector3 d,
                                           Vector2 tesselation) {
    const int columns = Whole(tesselation.x);
    const int rows = Whole(tesselation.y);
    vertices.assign(TrapeziumVertexCount(tesselation), Vector3(0));
    const auto left = [&](float s) { return a + (d - a) * (s / tesselation.y); };
    const auto right = [&](float s) { return b + (c - b) * (s / tesselation.y); };
    // The distance between columns in row s. It changes from row to row when the edges a-b and d-c
    // differ.
    const auto step = [&](float s) { return (right(s) - left(s)) / tesselation.x; };
    for (int r = 0; r < rows; ++r) {
        const auto row = static_cast<float>(r);
        for (int k = 0; k < columns; ++k) {
            const auto column = static_cast<float>(k);
            const auto cell = static_cast<size_t>(4 * (r * columns + k));
            // Positions are multiplied out from the row and column rather than added up, so the
            // corners that neighbouring cells have in common come out identical and leave no gap.
            vertices[cell + 0] = left(row) + step(row) * column;
            vertices[cell + 1] = left(row) + step(row) * (column + 1);
            vertices[cell + 2] = left(row + 1) + step(row + 1) * (column + 1);
            vertices[cell + 3] = left(row + 1) + step(row + 1) * column;
        }
    }
}

// Bends the straight shape, so the straight vertices have to be there first. The push grows from
// nothing on the edge a-b to its full strength on d-c. With a whole number of columns the side
// edges stay put, so a single column does not bend at all.
void MeshCreator::ComputeCurvedTrapeziumVertices(std::vector<Vector3>& vertices, Vector3 a, Vector3 b, Vector3 c,
                                                 Vector3 d, Vector2 tesselation, Vector3 curveDir) {
    ComputeTrapeziumVertices(vertices, a, b, c, d, tesselation);
    const int columns = Whole(tesselation.x);
    const int rows = Whole(tesselation.y);
    const float half = tesselation.x / 2;
    // 0 at both side edges, 1 in the middle.
    const auto weight = [&](float x) {
        if (half <= 0) {
            return 0.0f;
        }
        // Brings the right edge, where x equals the tessellation, back to 0, which has the same
        // weight as the left edge.
        float reduced = std::fmod(x, tesselation.x);
        if (reduced < 0) {
            reduced += tesselation.x;
        }
        // With 4 columns, x = 1 gives 1 - 1 / 2 = 0.5 and x = 2 gives 1.
        return 1 - std::abs(reduced - half) / half;
    };
    const auto push = [&](Vector3& vertex, float s, float x) {
        // The square root rounds the tent-shaped weight into an arch: 0.5 becomes about 0.71. The
        // lower limit keeps a rounding error below 0 from turning into NaN.
        vertex += (s / tesselation.y) * curveDir * std::sqrt(std::max(weight(x), 0.0f));
    };
    for (int r = 0; r < rows; ++r) {
        const auto row = static_cast<float>(r);
        for (int k = 0; k < columns; ++k) {
            const auto column = static_cast<float>(k);
            const auto cell = static_cast<size_t>(4 * (r * columns + k));
            push(vertices[cell + 0], row, column);
            push(vertices[cell + 1], row, column + 1);
            push(vertices[cell + 2], row + 1, column + 1);
            push(vertices[cell + 3], row + 1, column);
        }
    }
}

// Fills two sets that belong together: the first holds positions scaled by real lengths, the
// second those lengths. Dividing the first by the second gives the usual coordinates. With the
// default range and 4 units from a to b but 2 from d to c, b gets 4 of 4 and c gets 2 of 2, so
// both arrive at 1.
void MeshCreator::ComputeTrapeziumUV(const std::vector<Vector3>& vertices, std::vector<Vector2>& uvShiftedPos,
                                     std::vector<Vector2>& uvWidthHeight, Vector2 tesselation, const UVRange& range) {
    const int columns = Whole(tesselation.x);
    const int rows = Whole(tesselation.y);
    uvShiftedPos.assign(vertices.size(), Vector2(0));
    uvWidthHeight.assign(vertices.size(), Vector2(0));
    // The corners below are read by index and need at least one cell.
    if (vertices.empty()) {
        return;
    }
    // The corners come back from the vertices, so that the UVs follow a reshaped patch.
    const Vector3 cornerA = vertices[0];
    // With 2 columns and 3 rows, the corners a, b, c and d are found at 0, 5, 22 and 19. The
    // indices hold only for the layout of ComputeTrapeziumVertices.
    const Vector3 cornerB = vertices[static_cast<size_t>(4 * (columns - 1) + 1)];
    const Vector3 cornerC = vertices[static_cast<size_t>(4 * ((rows - 1) * columns + columns - 1) + 2)];
    const Vector3 cornerD = vertices[static_cast<size_t>(4 * ((rows - 1) * columns) + 3)];
    const auto left = [&](float s) { return cornerA + (cornerD - cornerA) * (s / tesselation.y); };
    const auto right = [&](float s) { return cornerB + (cornerC - cornerB) * (s / tesselation.y); };
    // The width belongs to one row, whereas the height below is the length of the edge a-d for the
    // whole shape.
    const auto width = [&](float s) { return glm::length(right(s) - left(s)); };
    const float height = glm::length(cornerD - cornerA);
    const auto along = [&](float x) { return cornerA + (cornerB - cornerA) * (x / tesselation.x); };
    const Vector2 delta = range.Max - range.Min;
    // Measures a vertex from the left edge of its row and from the point of its column on the edge
    // a-b. The lower limit of the range is multiplied by the same lengths, so that it survives the
    // later division.
    const auto shifted = [&](Vector3 vertex, float s, float x) {
        return Vector2(range.Min.x * width(s) + delta.x * glm::length(vertex - left(s)),
                       range.Min.y * height + delta.y * glm::length(vertex - along(x)));
    };
    for (int r = 0; r < rows; ++r) {
        const auto row = static_cast<float>(r);
        for (int k = 0; k < columns; ++k) {
            const auto column = static_cast<float>(k);
            const auto cell = static_cast<size_t>(4 * (r * columns + k));
            uvShiftedPos[cell + 0] = shifted(vertices[cell + 0], row, column);
            uvShiftedPos[cell + 1] = shifted(vertices[cell + 1], row, column + 1);
            uvShiftedPos[cell + 2] = shifted(vertices[cell + 2], row + 1, column + 1);
            uvShiftedPos[cell + 3] = shifted(vertices[cell + 3], row + 1, column);
            uvWidthHeight[cell + 0] = {width(row), height};
            uvWidthHeight[cell + 1] = {width(row), height};
            // The last two corners lie on the next row and take its width.
            uvWidthHeight[cell + 2] = {width(row + 1), height};
            uvWidthHeight[cell + 3] = {width(row + 1), height};
        }
    }
}

// Cells share no vertices, so each one is numbered from its own k0: the second cell gives 4, 7, 5
// and 5, 7, 6. The winding is the same as in TriangulateQuad.
std::vector<int> MeshCreator::TriangulateTrapezium(Vector2 tesselation) {
    const int cells = Whole(tesselation.x) * Whole(tesselation.y);
    std::vector<int> triangles;
    triangles.reserve(static_cast<size_t>(cells * 6));
    for (int cell = 0; cell < cells; ++cell) {
        const int k0 = cell * 4;
        triangles.insert(triangles.end(), {k0, k0 + 3, k0 + 1, k0 + 1, k0 + 3, k0 + 2});
    }
    return triangles;
}

// Donut --------------------------------------------------------------------------------------------------------------

Engine::Ref<Engine::Mesh> MeshCreator::CreateDonut([[maybe_unused]] Vector3 center, float innerDistance,
                                                   float outerDistance, int tesselation, OptionalVector2 minUV,
                                                   OptionalVector2 maxUV, int meshDataMask) {
    Engine::Ref<Engine::Mesh> mesh = Engine::Mesh::Create("QBQuad");
    ComputeDonut(*mesh, innerDistance, outerDistance, EnsureTesselation(tesselation), EnsureUV(minUV, maxUV),
                 meshDataMask);
    return mesh;
}

void MeshCreator::ComputeDonut(Engine::Mesh& mesh, float innerDistance, float outerDistance, int tesselation,
                               const UVRange& uv, int meshDataMask) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    // One call fills both lists, as positions and UVs come from the same direction.
    ComputeDonutVerticesAndUV(vertices, uvs, innerDistance, outerDistance, tesselation, uv);
    mesh.SetTriangles({});
    mesh.SetVertices(std::move(vertices));
    mesh.SetUV(0, std::move(uvs));
    mesh.SetTriangles(TriangulateDonut(tesselation));
    Finish(mesh, meshDataMask);
}

// Places the ring round the origin in the plane z = 0, as pairs of an inner vertex at an even
// index and an outer one at the odd index after it. The first pair is not repeated at the end;
// TriangulateDonut leads back to it.
void MeshCreator::ComputeDonutVerticesAndUV(std::vector<Vector3>& vertices, std::vector<Vector2>& uv,
                                            float innerDistance, float outerDistance, int tesselation,
                                            const UVRange& range) {
    vertices.assign(static_cast<size_t>(tesselation * 2), Vector3(0));
    uv.assign(vertices.size(), Vector2(0));
    const float step = 360.0f / static_cast<float>(tesselation);
    // Clockwise from +x. A zero outer distance would make the UVs of the inner ring undefined.
    const float innerRatio = outerDistance != 0 ? innerDistance / outerDistance : 0.0f;
    for (int i = 0; i < tesselation; ++i) {
        // The minus sign makes the ring run clockwise: with 4 segments, the second pair lies
        // towards -y.
        const float radians = -step * static_cast<float>(i) * std::numbers::pi_v<float> / 180.0f;
        const Vector3 dir(std::cos(radians), std::sin(radians), 0);
        const auto inner = static_cast<size_t>(2 * i);
        vertices[inner] = dir * innerDistance;
        vertices[inner + 1] = dir * outerDistance;
        // The texture is laid flat over the ring, with the outer circle touching its borders. For
        // distances 1 and 2 the first inner vertex gets (0.75, 0.5) and the outer one (1, 0.5),
        // given the default range.
        uv[inner] = ComputeDonutUV(Vector2(dir) * innerRatio, range);
        uv[inner + 1] = ComputeDonutUV(Vector2(dir), range);
    }
}

// Takes a position in [-1, 1] on both axes to the UV range, so that -1 gives Min and 1 gives Max.
Vector2 MeshCreator::ComputeDonutUV(Vector2 position, const UVRange& range) {
    return range.Min + (position * 0.5f + 0.5f) * (range.Max - range.Min);
}

std::vector<int> MeshCreator::TriangulateDonut(int tesselation) {
    const int count = tesselation * 2;
    std::vector<int> triangles;
    triangles.reserve(static_cast<size_t>(tesselation * 6));
    for (int j = 0; j < count; j += 2) {
        // The remainder closes the ring: with 3 segments, the last one gives 4, 5, 0 and 0, 5, 1.
        triangles.insert(triangles.end(), {j, j + 1, (j + 2) % count, (j + 2) % count, j + 1, (j + 3) % count});
    }
    return triangles;
}

}  // namespace ZADidaz
