#pragma once

#include <optional>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/core/object/Ref.h"

namespace Engine {
class Mesh;
}

namespace ZADidaz {

/// The shapes that content may ask for; the builders themselves do not read it.
enum class EMeshShape { Quad = 0, Trapezium = 1, Donut = 2, CurvedTrapezium = 3, Count = 4 };

/// What a builder computes beyond positions and UVs: a mask holds 1 << value for each.
enum class EMeshData { Normal = 0, Tangent = 1 };

/// Builds tessellated four-sided patches and flat rings. A patch runs from its a-b edge (first row) to its d-c edge
/// (last row); a tessellation is columns by rows, each raised to at least 1, and its whole parts count the cells.
/// The trapezia give each cell its own four vertices, with distances along the patch in the first UV channel and the
/// row's width and the patch's height in the second. A Modify call needs the mesh's arrays at the shape's sizes and
/// refuses, changing nothing and answering false, otherwise. Main thread only.
class MeshCreator {
public:
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;
    using OptionalVector2 = std::optional<Vector2>;

    static Engine::Ref<Engine::Mesh> CreateQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d,
                                                OptionalVector2 tesselation = {}, OptionalVector2 minUV = {},
                                                OptionalVector2 maxUV = {}, int meshDataMask = 0);
    static bool ModifyQuad(Engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, OptionalVector2 tesselation,
                           OptionalVector2 minUV, OptionalVector2 maxUV, int meshDataMask = 0);
    static bool ModifyQuadUV(Engine::Mesh& mesh, OptionalVector2 tesselation, OptionalVector2 minUV,
                             OptionalVector2 maxUV);

    static Engine::Ref<Engine::Mesh> CreateTrapezium(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 tesselation,
                                                     OptionalVector2 minUV = {}, OptionalVector2 maxUV = {},
                                                     int meshDataMask = 0);
    static bool ModifyTrapezium(Engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 tesselation,
                                OptionalVector2 minUV, OptionalVector2 maxUV, int meshDataMask = 0);
    static bool ModifyTrapeziumUV(Engine::Mesh& mesh, Vector2 tesselation, OptionalVector2 minUV,
                                  OptionalVector2 maxUV);

    /// A trapezium bulged along curveDir: not at all on the first row and at the side edges, most in the middle of
    /// the last row.
    static Engine::Ref<Engine::Mesh> CreateCurvedTrapezium(Vector3 a, Vector3 b, Vector3 c, Vector3 d,
                                                           Vector2 tesselation, OptionalVector2 minUV = {},
                                                           OptionalVector2 maxUV = {}, int meshDataMask = 0,
                                                           std::optional<Vector3> curveDir = {});
    static bool ModifyCurvedTrapezium(Engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d,
                                      Vector2 tesselation, OptionalVector2 minUV, OptionalVector2 maxUV,
                                      int meshDataMask = 0, std::optional<Vector3> curveDir = {});
    /// The direction plays no part in the UVs, which follow the mesh's current vertices.
    static bool ModifyCurvedTrapeziumUV(Engine::Mesh& mesh, Vector2 tesselation, OptionalVector2 minUV,
                                        OptionalVector2 maxUV, std::optional<Vector3> curveDir = {});

    /// A flat ring of at least 3 segments, always centred on the mesh's origin: the center is not used.
    static Engine::Ref<Engine::Mesh> CreateDonut(Vector3 center, float innerDistance, float outerDistance,
                                                 int tesselation = 3, OptionalVector2 minUV = {},
                                                 OptionalVector2 maxUV = {}, int meshDataMask = 0);

private:
    struct Grid;
    struct UVRange;

    static Vector2 EnsureTesselation(OptionalVector2 tesselation);
    static int EnsureTesselation(int tesselation);
    static UVRange EnsureUV(OptionalVector2 minUV, OptionalVector2 maxUV);
    static void Finish(Engine::Mesh& mesh, int meshDataMask);

    static void ComputeQuad(Engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 tesselation,
                            const UVRange& uv, int meshDataMask);
    static void ComputeQuadVertices(std::vector<Vector3>& vertices, Vector3 a, Vector3 b, Vector3 c, Vector3 d,
                                    Vector2 tesselation);
    static void ComputeQuadUV(std::vector<Vector2>& uv, Vector2 tesselation, const UVRange& range);
    static std::vector<int> TriangulateQuad(Vector2 tesselation);

    static void ComputeTrapezium(Engine::Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 tesselation,
                                 const UVRange& uv, int meshDataMask, std::optional<Vector3> curveDir);
    static void ComputeTrapeziumVertices(std::vector<Vector3>& vertices, Vector3 a, Vector3 b, Vector3 c, Vector3 d,
                                         Vector2 tesselation);
    static void ComputeCurvedTrapeziumVertices(std::vector<Vector3>& vertices, Vector3 a, Vector3 b, Vector3 c,
                                               Vector3 d, Vector2 tesselation, Vector3 curveDir);
    static void ComputeTrapeziumUV(const std::vector<Vector3>& vertices, std::vector<Vector2>& uvShiftedPos,
                                   std::vector<Vector2>& uvWidthHeight, Vector2 tesselation, const UVRange& range);
    static std::vector<int> TriangulateTrapezium(Vector2 tesselation);
    static bool ModifyTrapeziumUVs(Engine::Mesh& mesh, Vector2 tesselation, OptionalVector2 minUV,
                                   OptionalVector2 maxUV);

    static void ComputeDonut(Engine::Mesh& mesh, float innerDistance, float outerDistance, int tesselation,
                             const UVRange& uv, int meshDataMask);
    static void ComputeDonutVerticesAndUV(std::vector<Vector3>& vertices, std::vector<Vector2>& uv, float innerDistance,
                                          float outerDistance, int tesselation, const UVRange& range);
    static Vector2 ComputeDonutUV(Vector2 position, const UVRange& range);
    static std::vector<int> TriangulateDonut(int tesselation);
};

}  // namespace ZADidaz
