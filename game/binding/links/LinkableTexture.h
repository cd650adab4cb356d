#pragma once

#include "engine/core/object/Ref.h"
#include "game/binding/links/Linkable.h"

namespace Engine {
class Object;
class Texture;
class RawImage;
class MeshRenderer;
}  // namespace Engine

namespace Quorvel::DataAssets::Variables {
template <class T>
class DataAssetVariable;
}

namespace Quorvel::Link {

/// Pushes a texture into texture and engine-object variables, raw images and, while the application runs, the
/// main texture of a mesh renderer's own material. Main thread only.
class LinkableTexture : public Linkable<Engine::Ref<Engine::Texture>> {
public:
    using Handle = Engine::Ref<Engine::Texture>;

    static void Describe(Engine::TypeBuilder<LinkableTexture>& type);

    LinkableTexture() : Linkable(&Table) {}

    /// For the subsystems that own a kind of target; while types register.
    static Targets& Table();

    void UpdateComponent(const Handle& value, DataAssets::Variables::DataAssetVariable<Handle>& variable);
    void UpdateComponent(const Handle& value,
                         DataAssets::Variables::DataAssetVariable<Engine::Ref<Engine::Object>>& variable);
    void UpdateComponent(const Handle& value, Engine::RawImage& image);
    void UpdateComponent(const Handle& value, Engine::MeshRenderer& renderer);
};

}  // namespace Quorvel::Link
