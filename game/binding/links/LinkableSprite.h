#pragma once

#include "engine/core/object/Ref.h"
#include "game/binding/links/Linkable.h"

namespace Engine {
class Object;
class Sprite;
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace Quorvel::DataAssets::Variables {
template <class T>
class DataAssetVariable;
}

namespace Quorvel::Link {

/// Pushes a sprite into sprite and engine-object variables, images and sprite renderers. Main thread only.
class LinkableSprite : public Linkable<Engine::Ref<Engine::Sprite>> {
public:
    using Handle = Engine::Ref<Engine::Sprite>;

    static void Describe(Engine::TypeBuilder<LinkableSprite>& type);

    LinkableSprite() : Linkable(&Table) {}

    /// For the subsystems that own a kind of target; while types register.
    static Targets& Table();

    void UpdateComponent(const Handle& value, DataAssets::Variables::DataAssetVariable<Handle>& variable);
    void UpdateComponent(const Handle& value,
                         DataAssets::Variables::DataAssetVariable<Engine::Ref<Engine::Object>>& variable);
    void UpdateComponent(const Handle& value, Engine::Image& image);
    void UpdateComponent(const Handle& value, Engine::SpriteRenderer& renderer);
};

}  // namespace Quorvel::Link
