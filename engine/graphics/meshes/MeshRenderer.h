#pragma once

#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/rendering/Renderer.h"

namespace Engine {

/// Holds the mesh that the MeshRenderer of its object draws.
class MeshFilter : public Component {
public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    Ref<Engine::Mesh> SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(Engine::Mesh* mesh) { m_Mesh = mesh; }

    /// The filter's own mesh: copied on the first call, under its name followed by " Instance", or empty when there was
    /// none. It ends with the filter, unless a handle to it is still held.
    Ref<Engine::Mesh> Mesh();
    /// Makes that mesh the filter's own.
    void SetMesh(Engine::Mesh* mesh);

protected:
    void TearDown() override;

private:
    Ref<Engine::Mesh> m_Mesh;
    Ref<Engine::Mesh> m_Instance;
};

/// Draws the rigid mesh of its object's MeshFilter, each submesh with the material of its number.
class MeshRenderer : public Renderer {
public:
    Engine::Bounds Bounds() const override;
    void Draw(const RenderView& view, int part) override;

protected:
    int PartCount() const override;
    std::string_view StandardShader() const override { return "Lit"; }

private:
    Mesh* FilteredMesh() const;
};

}  // namespace Engine
