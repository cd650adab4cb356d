#pragma once

#include "engine/graphics/meshes/Mesh.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// All are one unit wide but the plane, a floor of ten. The quad faces a camera that looks along z.
enum class PrimitiveType { Quad, Plane, Cube, Sphere };

/// The one shared mesh of that shape.
Ref<Mesh> PrimitiveMesh(PrimitiveType type);

/// An object with a filter for that mesh and a renderer.
Ref<GameObject> CreatePrimitive(PrimitiveType type, Transform* parent = nullptr);

}  // namespace Engine
