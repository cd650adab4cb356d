/*
 * Holds a player's colours as data: three references that are read through `Value()`, and one HDR
 * colour stored directly in the skin.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "game/binding/variables/Families.h"
#include "game/skins/Skin.h"

namespace Quorvel {

/// The colours of one player.
class PlayerSkin : public Skin {
public:
    static void Describe(Engine::TypeBuilder<PlayerSkin>& type);

    DataAssets::Variables::ColorReference PlayerMainColor;
    DataAssets::Variables::ColorReference PlayerSecondaryColor;
    DataAssets::Variables::ColorReference GoldenColor;
    Engine::Color PlayerColorHDR;
};

}  // namespace Quorvel
