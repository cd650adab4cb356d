#pragma once

#include "engine/core/math/Vector.h"

namespace Engine {
class Mesh;
class Transform;
}  // namespace Engine

namespace ZADidaz {

/// Bakes an object's scale into a plane of four vertices (x and z; y plays no part), so that the object can keep a
/// scale of one. Only a mesh instance may be changed, hence only while playing. Main thread only.
class MeshScaler {
public:
    /// The order of the plane's vertices.
    enum class EVertex { BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3 };

    /// Half the side of the plane at a scale of one.
    static constexpr float c_DefaultVertexDecal = 0.5f;

    /// Does nothing at a scale of one.
    static void AdaptTransformScaleToMesh(Engine::Transform& trans);
    static void ScaleMesh(Engine::Transform& trans, Engine::Vector3 scale);
    static void ScaleMesh(Engine::Mesh* mesh, Engine::Vector3 scale);
};

}  // namespace ZADidaz
