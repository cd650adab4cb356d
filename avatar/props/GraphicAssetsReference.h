#pragma once

#include <string>

#include "engine/content/AssetReference.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "game/assets/AsyncOperationResult.h"

namespace Quorvel {

/// The reference from an accessory to its graphic assets (an `AccessoryGraphicAssets`), loaded on demand, with what
/// the load gave: its status and the loaded asset. In content it is the asset's path. The accessory's load, get and
/// release operations go through it. Main thread only.
class GraphicAssetsReference : public Engine::AssetReference {
public:
    using Result = AsyncOperationResult<Engine::Ref<Engine::Object>>;

    static void Describe(Engine::TypeBuilder<GraphicAssetsReference>& type);

    GraphicAssetsReference() = default;
    explicit GraphicAssetsReference(std::string path) : Engine::AssetReference(std::move(path)) {}

    Engine::AssetStatus Status() const { return m_Status; }
    /// Null until a load has given them.
    Engine::Ref<Engine::Object> GraphicAssets() const { return m_GraphicAssets; }
    bool IsLoaded() const { return m_GraphicAssets != nullptr; }

    void SetResult(Engine::AssetStatus status, Engine::Ref<Engine::Object> graphicAssets);
    Result GetResult() const { return {m_Status, m_GraphicAssets}; }
    /// Succeeded when there are graphic assets, failed when not.
    void SetGraphicAssets(Engine::Ref<Engine::Object> graphicAssets);
    /// Forgets the graphic assets, back to no status, and releases the load.
    void ReleaseAsset();

private:
    Engine::AssetStatus m_Status = Engine::AssetStatus::None;
    Engine::Ref<Engine::Object> m_GraphicAssets;
};

}  // namespace Quorvel
