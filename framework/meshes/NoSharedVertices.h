#pragma once

#include <vector>

#include "engine/core/math/Vector.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class Mesh;
}

namespace ZADidaz {

/// Gives every triangle corner of its object's mesh a vertex of its own, once, when the object is made, so that each
/// face can be lit flat; then it disables itself. It works on the filter's own mesh instance. Main thread only.
class NoSharedVertices : public QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<NoSharedVertices>& type);

    bool PerFaceNormals() const { return m_PerFaceNormals; }
    void SetPerFaceNormals(bool perFaceNormals) { m_PerFaceNormals = perFaceNormals; }

protected:
    void Awake() override;

    /// Per face, or one shared direction for the whole mesh.
    virtual void AdjustNormals(Engine::Mesh& mesh, const std::vector<Engine::Vector3>& vertices);
    /// For subclasses that lay out the unshared UVs themselves.
    virtual void AdjustUV(Engine::Mesh& mesh, const std::vector<Engine::Vector3>& vertices);

private:
    void NoShared();

    bool m_PerFaceNormals = true;
};

}  // namespace ZADidaz
