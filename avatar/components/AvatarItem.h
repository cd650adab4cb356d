#pragma once

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableTexture.h"

namespace Engine {
class Texture;
}  // namespace Engine

namespace Quorvel {

/// A list item that shows an avatar's picture. Both editions. Main thread only.
class AvatarItem : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AvatarItem>& type);

    /// Shows the item with that picture.
    void Init(Engine::Texture* texture);
    void Hide();

    Link::LinkableTexture avatar;
};

}  // namespace Quorvel
