#include "game/controllers/ColorAnimationMaterialController.h"

namespace Quorvel {
namespace {

const Engine::Registered<ColorAnimationMaterialController> c_ColorAnimationMaterialControllerType;

constexpr float c_PlayerSelectionBoost = 1.5f;

}  // namespace

void ColorAnimationMaterialController::Describe(Engine::TypeBuilder<ColorAnimationMaterialController>& type) {
    type.Field("ColorToControl", &ColorAnimationMaterialController::m_ColorToControl);
    type.Field("Value", &ColorAnimationMaterialController::m_Value);
    type.Field("isPlayerSelection", &ColorAnimationMaterialController::m_IsPlayerSelection);
}

void ColorAnimationMaterialController::Start() {
    if (GetEdition() == Engine::Edition::ZR2024 || !m_IsPlayerSelection) {
        return;
    }
    // A player's own colour shows brighter and opaque.
    m_Value.r *= c_PlayerSelectionBoost;
    m_Value.g *= c_PlayerSelectionBoost;
    m_Value.b *= c_PlayerSelectionBoost;
    m_Value.a = 1.0f;
}

void ColorAnimationMaterialController::Update() {
    // An empty material is passed over, as the other controllers do, also when the copy was never made.
    Engine::Material* material = MaterialToWrite();
    if (material == nullptr) {
        return;
    }
    material->SetColor(m_ColorToControl, m_Value);
}

}  // namespace Quorvel
