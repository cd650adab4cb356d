#pragma once

#include "game/binding/links/LinkableColor.h"
#include "game/binding/skins/Skinnable.h"
#include "game/skins/PlayerSkin.h"

namespace Quorvel {

/// Pushes a player skin's main colour, or its secondary one when asked, into its linked colour.
class PlayerSkinnable : public SkinBinding::Skinnable<PlayerSkin> {
public:
    static void Describe(Engine::TypeBuilder<PlayerSkinnable>& type);

    /// With the main colour. None changes nothing.
    void UpdateSkin(PlayerSkin* next) override { UpdateSkin(next, false); }
    void UpdateSkin(PlayerSkin* next, bool usePlayerSecondaryColor);

    Link::LinkableColor _color;
};

}  // namespace Quorvel
