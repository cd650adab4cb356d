/*
 * Colours an avatar's effects and its hand and head materials from the player's skin. SetMaterials
 * does this for a given renderer and also remembers the materials it found. UpdateMaterialMuli
 * later writes an integer into those same materials, so it depends on the list that SetMaterials
 * has filled.
 */
#include "avatar/lipsync/zr2024/AvatarFeedback.h"

#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/skins/zr2024/PlayerSkin.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AvatarFeedback> c_AvatarFeedback2024Type("ZR2024.Quorvel.AvatarFeedback");

/// The first of the renderer's materials whose name holds the fragment; null without one.
Engine::Ref<Engine::Material> FirstNamed(Engine::SkinnedMeshRenderer* renderer, std::string_view fragment) {
    if (!renderer) {
        return nullptr;
    }
    for (const Engine::Ref<Engine::Material>& material : renderer->Materials()) {
        // Matching a part of the name also accepts one with a suffix, such as "M_Head (Instance)".
        // Case matters.
        if (material && material->Name().find(fragment) != std::string::npos) {
            return material;
        }
    }
    return nullptr;
}

}  // namespace

void AvatarFeedback::Describe(Engine::TypeBuilder<AvatarFeedback>& type) {
    type.Field("AvatarRender", &AvatarFeedback::m_AvatarRender);
    type.Field("PlayerMulti", &AvatarFeedback::PlayerMulti);
    type.Field("AvatarSkin", &AvatarFeedback::AvatarSkin);
    type.Field("MultiInt", &AvatarFeedback::MultiInt);
    type.Field("AvatarMaterials", &AvatarFeedback::AvatarMaterials);
    type.Method("UpdateMaterialMuli", &AvatarFeedback::UpdateMaterialMuli);
}

void AvatarFeedback::SetMaterials(ZR2024::AvatarRender& AR) {
    m_AvatarRender = &AR;
    // White stands in when no skin is set.
    const Engine::Color color = AvatarSkin ? AvatarSkin->mainColor.Value() : Engine::Color::White();
    if (AR.AvatarFxs) {
        if (const Engine::Ref<Engine::ParticleSystem> particles =
                AR.AvatarFxs->GetComponent<Engine::ParticleSystem>()) {
            particles->Main().StartColor = color;
        }
    }
    // Emptied first so that materials of an earlier renderer are not coloured again. Afterwards
    // entry 0 is the hands and entry 1 the head; a material that was not found stays as a null
    // entry, which is why the loops test each one.
    AvatarMaterials.clear();
    AvatarMaterials.push_back(FirstNamed(AR.HandsGeo.Get(), "M_Hands"));
    AvatarMaterials.push_back(FirstNamed(AR.HeadGeo.Get(), "M_Head"));
    for (const Engine::Ref<Engine::Material>& material : AvatarMaterials) {
        if (material) {
            material->SetColor("FxFresnelColor", color);
        }
    }
}

// SetMaterials does not write this value, so newly collected materials get it only when this runs
// again.
void AvatarFeedback::UpdateMaterialMuli() {
    const int multiplier = Quorvel::DataAssets::Variables::IntOnChangeVariable::Read(MultiInt.Get());
    for (const Engine::Ref<Engine::Material>& material : AvatarMaterials) {
        if (material) {
            material->SetInt("MultiInt", multiplier);
        }
    }
}

}  // namespace Quorvel::ZR2024
