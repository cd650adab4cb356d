/*
 * Collects one renderer's mesh and material instances at construction and destroys those instances
 * on `Clear`.
 */
#include "avatar/props/RendererEntry.h"

#include "engine/graphics/meshes/SkinnedMeshRenderer.h"

namespace Quorvel {

RendererEntry::RendererEntry(Engine::Ref<Engine::Renderer> renderer) : m_Renderer(renderer) {
    if (!m_Renderer) {
        return;
    }
    m_SkinnedMeshRenderer = m_Renderer.As<Engine::SkinnedMeshRenderer>();
    if (m_SkinnedMeshRenderer) {
        m_SharedMesh = m_SkinnedMeshRenderer->SharedMesh();
    }
    // Empty slots are left out, so positions can differ from the renderer's: slots A, null, B
    // become A, B. Users of the list can therefore read a material's name without a null test.
    for (const Engine::Ref<Engine::Material>& material : m_Renderer->Materials()) {
        if (material) {
            m_Materials.push_back(material);
        }
    }
}

int RendererEntry::BlendshapeCount() const {
    return m_SharedMesh ? m_SharedMesh->BlendShapeCount() : 0;
}

void RendererEntry::Clear() {
    for (const Engine::Ref<Engine::Material>& material : m_Materials) {
        Engine::Destroy(material.Get());
    }
    m_Materials.clear();
}

}  // namespace Quorvel
