/*
 * Colours an avatar's particles, hands and head with the main colour of a player skin, and writes
 * a multiplier into the same two materials on request. SetMaterials has to run after each load,
 * because it collects the materials that UpdateMaterialMuli later writes to.
 */
#include "avatar/lipsync/AvatarFeedback.h"

#include "avatar/view/PlayerAvatarView.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/graphics/gpu/ShaderProperty.h"
#include "engine/graphics/materials/Material.h"
#include "game/skins/PlayerSkin.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarFeedback> c_AvatarFeedbackType;

// The property is built on the first call and then reused.
const Engine::ShaderProperty& FxFresnelColor() {
    static const Engine::ShaderProperty property("FxFresnelColor");
    return property;
}

const Engine::ShaderProperty& MultiIntProperty() {
    static const Engine::ShaderProperty property("MultiInt");
    return property;
}

}  // namespace

void AvatarFeedback::Describe(Engine::TypeBuilder<AvatarFeedback>& type) {
    type.Field("PlayerMulti", &AvatarFeedback::PlayerMulti);
    type.Field("AvatarSkin", &AvatarFeedback::AvatarSkin);
    type.Field("MultiInt", &AvatarFeedback::MultiInt);
    type.Field("AvatarMaterials", &AvatarFeedback::AvatarMaterials);
    type.Method("UpdateMaterialMuli", &AvatarFeedback::UpdateMaterialMuli);
}

void AvatarFeedback::SetMaterials(PlayerAvatarView& view) {
    // Without a skin the avatar is coloured white.
    const Engine::Color color = AvatarSkin ? AvatarSkin->PlayerMainColor.Value() : Engine::Color::White();
    if (view.AvatarFxs) {
        view.AvatarFxs->Main().StartColor = color;
    }
    // Refilled on every load, so a body that is loaded again holds its two materials once.
    AvatarMaterials.clear();
    // Null materials are stored too, so the list has two entries, hands then head, and both loops
    // test each one.
    AvatarMaterials.push_back(view.HandsMaterial());
    AvatarMaterials.push_back(view.HeadMaterial());
    for (const Engine::Ref<Engine::Material>& material : AvatarMaterials) {
        if (material) {
            material->SetColor(FxFresnelColor(), color);
        }
    }
}

// SetMaterials writes only the colour, so newly collected materials get the multiplier only when
// this is called again.
void AvatarFeedback::UpdateMaterialMuli() {
    const int multiplier = DataAssets::Variables::IntOnChangeVariable::Read(MultiInt.Get());
    for (const Engine::Ref<Engine::Material>& material : AvatarMaterials) {
        if (material) {
            material->SetInt(MultiIntProperty(), multiplier);
        }
    }
}

}  // namespace Quorvel
