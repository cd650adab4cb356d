#pragma once

#include "game/binding/links/LinkableColor.h"
#include "game/binding/skins/Skinnable.h"
#include "game/skins/PlayerSkin.h"

namespace Quorvel {

/// Takes a player skin for the piano roll and leaves its colour link as authored: the roll's colours come from
/// elsewhere. Main thread only (2025 line).
class PianoRollSkinnable : public SkinBinding::Skinnable<PlayerSkin> {
public:
    static void Describe(Engine::TypeBuilder<PianoRollSkinnable>& type);

    void UpdateSkin(PlayerSkin* next) override;

private:
    Link::LinkableColor m_Color;
};

}  // namespace Quorvel
