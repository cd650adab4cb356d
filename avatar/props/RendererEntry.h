#pragma once

#include <vector>

#include "engine/core/object/Ref.h"

namespace Engine {
class Material;
class Mesh;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Quorvel {

/// One renderer of a prop with the material instances made for it. The entry owns those instances: `Clear` destroys
/// them. Main thread only.
class RendererEntry {
public:
    /// Makes the renderer's own material instances; none without a renderer.
    explicit RendererEntry(Engine::Ref<Engine::Renderer> renderer);

    Engine::Ref<Engine::Renderer> Renderer() const { return m_Renderer; }
    bool IsSkinnedMeshRenderer() const { return m_SkinnedMeshRenderer != nullptr; }
    /// Null for a rigid renderer.
    Engine::Ref<Engine::SkinnedMeshRenderer> SkinnedMeshRenderer() const { return m_SkinnedMeshRenderer; }
    /// Null without a skinned renderer or its mesh.
    Engine::Ref<Engine::Mesh> SharedMesh() const { return m_SharedMesh; }
    const std::vector<Engine::Ref<Engine::Material>>& Materials() const { return m_Materials; }
    /// 0 without a shared mesh.
    int BlendshapeCount() const;

    /// Destroys the material instances.
    void Clear();

private:
    Engine::Ref<Engine::Renderer> m_Renderer;
    Engine::Ref<Engine::SkinnedMeshRenderer> m_SkinnedMeshRenderer;
    Engine::Ref<Engine::Mesh> m_SharedMesh;
    std::vector<Engine::Ref<Engine::Material>> m_Materials;
};

}  // namespace Quorvel
