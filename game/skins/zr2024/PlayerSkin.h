/*
 * Declares the data of a 2024 player's look and the component that passes it on to the UI. The
 * skin keeps most values behind references or shared variables, and the component has a link for
 * most of what it shows. Assigning a skin or enabling the component runs the one-argument
 * `UpdateSkin`, which forwards to the two-argument one with the main colour.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "engine/graphics/materials/Material.h"
#include "game/binding/links/LinkableColor.h"
#include "game/binding/links/LinkableMaterial.h"
#include "game/binding/links/LinkableSprite.h"
#include "game/binding/links/LinkableString.h"
#include "game/binding/links/LinkableTerm.h"
#include "game/binding/links/LinkableTexture.h"
#include "game/binding/variables/Families.h"
#include "game/binding/variables/GameFamilies.h"
#include "game/skins/zr2024/Skinnable.h"
#include "game/uihelpers/RenderTextureDynamicResolution.h"

namespace Quorvel::ZR2024 {

/// Everything that shows one 2024 player: colours, the avatar's picture, the name, note and cursor looks.
class PlayerSkin : public Skin {
public:
    static void Describe(Engine::TypeBuilder<PlayerSkin>& type);

    Quorvel::DataAssets::Variables::ColorReference mainColor;
    // Used in place of `mainColor` when the two-argument `UpdateSkin` is asked for it; it has no
    // link of its own.
    Quorvel::DataAssets::Variables::ColorReference secondaryColor;
    Quorvel::DataAssets::Variables::TextureReference avatarTexture;
    Quorvel::DataAssets::Variables::StringReference playerName;
    Quorvel::DataAssets::Variables::TermReference pName;
    Quorvel::DataAssets::Variables::SpriteReference noteSprite;
    Quorvel::DataAssets::Variables::SpriteReference noteBgSprite;
    Quorvel::DataAssets::Variables::ColorReference noteBgColor;
    Quorvel::DataAssets::Variables::SpriteReference chunkSprite;
    // This variable, the resolution list and the avatar state are not pushed by `PlayerSkinnable`;
    // whoever needs them reads them from the skin.
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> isPortrait;
    Engine::Ref<Quorvel::DataAssets::Collections::RenderTextureDynamicResolutionList> resolutionList;
    /// The avatar's state asset, of the avatar model's class.
    Engine::Ref<Engine::Object> avatarState;
    Engine::Ref<Engine::Material> noteMaterialClassic;
    Engine::Ref<Engine::Material> noteMaterialGolden;
    // Feeds the link `noteRemarkableMat`; the two names are spelled differently.
    Engine::Ref<Engine::Material> noteMaterialRemakable;
    Engine::Ref<Engine::Material> noteMaterialClimax;
    Engine::Ref<Engine::Material> cursorMaterial;
    Engine::Ref<Engine::Material> chunkMaterial;
    // A plain colour, copied as it is and not read through a reference.
    Engine::Color mainColorHDR;
};

/// Pushes a 2024 player skin into its linked values; the name term is not pushed.
class PlayerSkinnable : public Skinnable<PlayerSkin> {
public:
    static void Describe(Engine::TypeBuilder<PlayerSkinnable>& type);

    /// With the main colour. None changes nothing.
    void UpdateSkin(PlayerSkin* next) override { UpdateSkin(next, false); }
    // The choice of colour lasts only until the next enable or `SetSkin`, which both apply the
    // main colour again. A caller that wants the secondary one has to ask again after them.
    void UpdateSkin(PlayerSkin* next, bool useSecondaryColor);

    Link::LinkableColor mainColor;
    Link::LinkableTexture avatarTexture;
    Link::LinkableString playerName;
    Link::LinkableTerm pName;
    Link::LinkableSprite noteSprite;
    Link::LinkableSprite chunkSprite;
    Link::LinkableSprite noteBgSprite;
    Link::LinkableColor noteBgColor;
    Link::LinkableMaterial noteClassicMat;
    Link::LinkableMaterial noteGoldenMat;
    Link::LinkableMaterial noteRemarkableMat;
    Link::LinkableMaterial noteClimaxMat;
    Link::LinkableMaterial cursorMaterial;
    Link::LinkableMaterial chunkMaterial;
    // Not a link: `UpdateSkin` only stores the colour here, to be read from this component.
    Engine::Color mainColorHDR;
};

}  // namespace Quorvel::ZR2024
