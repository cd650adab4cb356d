/*
 * Stores the outcome of loading an accessory's graphic assets, status and asset together, and
 * reads the reference from content as a plain text path.
 */
#include "avatar/props/GraphicAssetsReference.h"

#include "engine/core/reflection/Node.h"

namespace Quorvel {

void GraphicAssetsReference::Describe(Engine::TypeBuilder<GraphicAssetsReference>& type) {
    type.Reader([](GraphicAssetsReference& reference, const Engine::Node& node, Engine::ReadContext&) {
        if (node.IsScalar()) {
            reference = GraphicAssetsReference(node.AsText());
        }
        // Any other kind of node is refused and leaves the reference as it was.
        return node.IsScalar();
    });
}

void GraphicAssetsReference::SetResult(Engine::AssetStatus status, Engine::Ref<Engine::Object> graphicAssets) {
    m_Status = status;
    m_GraphicAssets = graphicAssets;
}

void GraphicAssetsReference::SetGraphicAssets(Engine::Ref<Engine::Object> graphicAssets) {
    SetResult(graphicAssets ? Engine::AssetStatus::Succeeded : Engine::AssetStatus::Failed, graphicAssets);
}

void GraphicAssetsReference::ReleaseAsset() {
    m_GraphicAssets = nullptr;
    m_Status = Engine::AssetStatus::None;
    // Qualified, because the bare name would call this method again without end.
    Engine::AssetReference::ReleaseAsset();
}

}  // namespace Quorvel
