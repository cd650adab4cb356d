/*
 * Builds the basic shapes from flat or curved patches and wraps them in ready objects.
 * BuildPrimitive chooses the patches of a shape, PrimitiveBuilder gathers their vertices and
 * triangles in shared lists, and Build copies the lists into a mesh. PrimitiveMesh keeps one mesh
 * for each type in the process state, and CreatePrimitive hands that same mesh to a new object's
 * filter.
 */
#include "engine/graphics/meshes/Primitives.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <map>

#include "engine/core/math/VectorMath.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "engine/graphics/meshes/MeshRenderer.h"

namespace Engine {

namespace {

struct PrimitiveMeshes {
    std::map<PrimitiveType, Ref<Mesh>> ByType;
};

class PrimitiveBuilder {
public:
    /// `surface` gives the position and the normal at a point of the unit square.
    template <class Surface>
    void AddPatch(int columns, int rows, Surface surface) {
        // Vertices of earlier patches stay in the lists, so the indices of this one start after
        // them; the cube relies on this for its six squares.
        const int first = static_cast<int>(m_Positions.size());
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const auto [position, normal] =
                    surface(m_UV.emplace_back(Vector2(column, row) / Vector2(columns, rows)));
                m_Positions.push_back(position);
                m_Normals.push_back(normal);
                // The vertex at the same column of the next row lies columns + 1 further on. A
                // patch of 1 by 1 has vertices 0 to 3, with low 0 and high 2, and gives the
                // triangles 0, 2, 1 and 1, 2, 3.
                const int low = first + row * (columns + 1) + column;
                const int high = low + columns + 1;
                // The last row and the last column only close the cells before them and start
                // none.
                if (row < rows && column < columns) {
                    m_Triangles.insert(m_Triangles.end(), {low, high, low + 1, low + 1, high, high + 1});
                }
            }
        }
    }

    void AddSquare(Vector3 centre, Vector3 normal, Vector3 up, float side) {
        // `normal` and `up` must be perpendicular and of length one, or the square comes out
        // skewed or of the wrong size.
        const Vector3 right = glm::cross(normal, up);
        AddPatch(1, 1, [&](Vector2 uv) {
            return std::pair(centre + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * side, normal);
        });
    }

    Ref<Mesh> Build(std::string name) const {
        Ref<Mesh> mesh = Mesh::Create(std::move(name));
        mesh->SetVertices(m_Positions);
        mesh->SetNormals(m_Normals);
        mesh->SetUV(0, m_UV);
        mesh->SetTriangles(m_Triangles);
        return mesh;
    }

private:
    std::vector<Vector3> m_Positions;
    std::vector<Vector3> m_Normals;
    std::vector<Vector2> m_UV;
    std::vector<int> m_Triangles;
};

Ref<Mesh> BuildPrimitive(PrimitiveType type) {
    using namespace VectorMath;
    PrimitiveBuilder builder;
    switch (type) {
        case PrimitiveType::Quad:
            builder.AddSquare(Zero, Back, Up, 1.0f);
            break;
        case PrimitiveType::Plane:
            builder.AddSquare(Zero, Up, Forward, 10.0f);
            break;
        case PrimitiveType::Cube:
            for (const Vector3& normal : {Back, Forward, Left, Right, Up, Down}) {
                // The top and bottom faces can't use Up: it is parallel to their normal, and the
                // cross product in AddSquare would be zero.
                builder.AddSquare(normal * 0.5f, normal, normal.y == 0.0f ? Up : Forward, 1.0f);
            }
            break;
        case PrimitiveType::Sphere:
            // 49 by 25 vertices. The first and last columns meet at the same places but keep their
            // own texture coordinates, 0 and 1, so the texture closes without running backwards.
            builder.AddPatch(48, 24, [](Vector2 uv) {
                const float around = uv.x * glm::two_pi<float>();
                const float down = uv.y * glm::pi<float>();
                // uv.y of 0 is the lowest point, where -cos(0) is -1, and uv.y of 1 is the
                // highest. The vector has length one, so half of it is a point on a sphere one
                // unit wide.
                const Vector3 normal(-std::sin(around) * std::sin(down), -std::cos(down),
                                     std::cos(around) * std::sin(down));
                return std::pair(normal * 0.5f, normal);
            });
            break;
    }
    return builder.Build(EnumName(type));
}

}  // namespace

Ref<Mesh> PrimitiveMesh(PrimitiveType type) {
    // The lookup creates an empty slot for a new type, and the reference lets the mesh built below
    // fill that slot.
    Ref<Mesh>& mesh = ProcessState<PrimitiveMeshes>().ByType[type];
    if (!mesh) {
        mesh = BuildPrimitive(type);
    }
    return mesh;
}

Ref<GameObject> CreatePrimitive(PrimitiveType type, Transform* parent) {
    Ref<GameObject> object = GameObject::Create(EnumName(type), parent);
    // Set as shared, not through SetMesh, so the filter doesn't take it for its own and release it
    // at teardown.
    object->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(type));
    object->AddComponent<MeshRenderer>();
    return object;
}

}  // namespace Engine
