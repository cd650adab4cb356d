/*
 * Registers the 2024 skins and their components, describes their fields and carries values from
 * skin to links. The type names begin with `ZR2024`, which keeps them apart from the older skins
 * whose classes have the same short names. Data flows one way, from the skin into the component,
 * and only when `UpdateSkin` runs. Nothing here watches the skin, so a colour or sprite set in it
 * later needs another `UpdateSkin`.
 */
#include "game/skins/zr2024/NoteSkin.h"
#include "game/skins/zr2024/PlayerSkin.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<Skin> c_Skin2024Type("ZR2024.Quorvel.Skin");
const Engine::Registered<NoteSkin> c_NoteSkin2024Type("ZR2024.Quorvel.NoteSkin");
const Engine::Registered<NoteSkinnable> c_NoteSkinnable2024Type("ZR2024.Quorvel.NoteSkinnable");
const Engine::Registered<PlayerSkin> c_PlayerSkin2024Type("ZR2024.Quorvel.PlayerSkin");
const Engine::Registered<PlayerSkinnable> c_PlayerSkinnable2024Type("ZR2024.Quorvel.PlayerSkinnable");

}  // namespace

// The base has no fields to describe, but registered types each supply a `Describe`.
void Skin::Describe(Engine::TypeBuilder<Skin>& /*type*/) {}

void NoteSkin::Describe(Engine::TypeBuilder<NoteSkin>& type) {
    type.Field("mainColor", &NoteSkin::mainColor);
}

void NoteSkinnable::Describe(Engine::TypeBuilder<NoteSkinnable>& type) {
    type.Field("mainColor", &NoteSkinnable::mainColor);
}

// Runs at every enable, also before a skin has been assigned, so null must be accepted; the linked
// colour then keeps its value.
void NoteSkinnable::UpdateSkin(NoteSkin* next) {
    if (next != nullptr) {
        // `Read` is called on the class with the raw pointer, so no member is called through a
        // variable that may be unset.
        mainColor.SetValue(Quorvel::DataAssets::Variables::ColorVariable::Read(next->mainColor.Get()));
    }
}

// Each name here repeats the spelling of its field, `noteMaterialRemakable` included. A renamed
// field needs its string considered separately, because the compiler does not tie the two
// together.
void PlayerSkin::Describe(Engine::TypeBuilder<PlayerSkin>& type) {
    type.Field("mainColor", &PlayerSkin::mainColor);
    type.Field("secondaryColor", &PlayerSkin::secondaryColor);
    type.Field("avatarTexture", &PlayerSkin::avatarTexture);
    type.Field("playerName", &PlayerSkin::playerName);
    type.Field("pName", &PlayerSkin::pName);
    type.Field("noteSprite", &PlayerSkin::noteSprite);
    type.Field("noteBgSprite", &PlayerSkin::noteBgSprite);
    type.Field("noteBgColor", &PlayerSkin::noteBgColor);
    type.Field("chunkSprite", &PlayerSkin::chunkSprite);
    type.Field("isPortrait", &PlayerSkin::isPortrait);
    type.Field("resolutionList", &PlayerSkin::resolutionList);
    type.Field("avatarState", &PlayerSkin::avatarState);
    type.Field("noteMaterialClassic", &PlayerSkin::noteMaterialClassic);
    type.Field("noteMaterialGolden", &PlayerSkin::noteMaterialGolden);
    type.Field("noteMaterialRemakable", &PlayerSkin::noteMaterialRemakable);
    type.Field("noteMaterialClimax", &PlayerSkin::noteMaterialClimax);
    type.Field("cursorMaterial", &PlayerSkin::cursorMaterial);
    type.Field("chunkMaterial", &PlayerSkin::chunkMaterial);
    type.Field("mainColorHDR", &PlayerSkin::mainColorHDR);
}

void PlayerSkinnable::Describe(Engine::TypeBuilder<PlayerSkinnable>& type) {
    type.Field("mainColor", &PlayerSkinnable::mainColor);
    type.Field("avatarTexture", &PlayerSkinnable::avatarTexture);
    type.Field("playerName", &PlayerSkinnable::playerName);
    type.Field("pName", &PlayerSkinnable::pName);
    type.Field("noteSprite", &PlayerSkinnable::noteSprite);
    type.Field("chunkSprite", &PlayerSkinnable::chunkSprite);
    type.Field("noteBgSprite", &PlayerSkinnable::noteBgSprite);
    type.Field("noteBgColor", &PlayerSkinnable::noteBgColor);
    type.Field("noteClassicMat", &PlayerSkinnable::noteClassicMat);
    type.Field("noteGoldenMat", &PlayerSkinnable::noteGoldenMat);
    type.Field("noteRemarkableMat", &PlayerSkinnable::noteRemarkableMat);
    type.Field("noteClimaxMat", &PlayerSkinnable::noteClimaxMat);
    type.Field("cursorMaterial", &PlayerSkinnable::cursorMaterial);
    type.Field("chunkMaterial", &PlayerSkinnable::chunkMaterial);
    type.Field("mainColorHDR", &PlayerSkinnable::mainColorHDR);
}

// Null returns before the first link is touched, so the component keeps the whole look of the
// previous skin and never a mixture of two.
void PlayerSkinnable::UpdateSkin(PlayerSkin* next, bool useSecondaryColor) {
    if (next == nullptr) {
        return;
    }
    // The flag affects this link alone; everything below is the same for both colours.
    mainColor.SetValue(useSecondaryColor ? next->secondaryColor.Value() : next->mainColor.Value());
    avatarTexture.SetValue(next->avatarTexture.Value());
    playerName.SetValue(next->playerName.Value());
    noteSprite.SetValue(next->noteSprite.Value());
    chunkSprite.SetValue(next->chunkSprite.Value());
    noteBgSprite.SetValue(next->noteBgSprite.Value());
    noteBgColor.SetValue(next->noteBgColor.Value());
    // The materials are the skin's own references, not copies made for this component. 2024 skins
    // have no copying step like that of the older ones, so a change made to such a material
    // reaches the others that use it.
    noteClassicMat.SetValue(next->noteMaterialClassic);
    noteGoldenMat.SetValue(next->noteMaterialGolden);
    noteRemarkableMat.SetValue(next->noteMaterialRemakable);
    noteClimaxMat.SetValue(next->noteMaterialClimax);
    cursorMaterial.SetValue(next->cursorMaterial);
    chunkMaterial.SetValue(next->chunkMaterial);
    // The HDR colour follows the skin even when the secondary colour was asked for.
    mainColorHDR = next->mainColorHDR;
}

}  // namespace Quorvel::ZR2024
