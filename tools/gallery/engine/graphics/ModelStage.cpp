/*
 * Shows one model on a stage, tinted and optionally turning. `Awake` clones the model under this
 * object, gives the whole clone the stage's layer and rebinds the animator; `Update` then sets the
 * clone's rotation from the time gathered so far.
 */
#include "tools/gallery/engine/graphics/ModelStage.h"

#include <cmath>

#include "engine/animation/controllers/Animator.h"
#include "engine/core/log/Log.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/rendering/Renderer.h"
#include "engine/scene/Instantiate.h"

namespace Gallery {
namespace {

const Engine::Registered<ModelStage> c_ModelStageType;

void SetLayer(Engine::Transform& transform, int layer) {
    transform.GetGameObject()->SetLayer(layer);
    for (int child = 0; child < transform.ChildCount(); ++child) {
        SetLayer(*transform.GetChild(child), layer);
    }
}

}  // namespace

void ModelStage::Describe(Engine::TypeBuilder<ModelStage>& type) {
    type.Field("model", &ModelStage::m_Model);
    type.Field("tint", &ModelStage::m_Tint);
    type.Field("turnSpeed", &ModelStage::m_TurnSpeed);
    type.Field("turnRange", &ModelStage::m_TurnRange);
}

void ModelStage::Awake() {
    if (!m_Model) {
        Engine::Log::Error("The stage has no model", this);
        // With no instance, `Update` returns at once.
        return;
    }
    m_Instance = Engine::Instantiate(m_Model, GetTransform());
    SetLayer(*m_Instance->GetTransform(), GetGameObject()->Layer());
    // Only the first renderer found gets the tint; other parts keep their colours.
    if (const auto renderer = m_Instance->GetComponentInChildren<Engine::Renderer>()) {
        renderer->Material()->SetColor(m_Tint);
    }
    // The animator bound its curves before the model was there.
    if (const auto animator = GetGameObject()->GetComponent<Engine::Animator>()) {
        animator->Rebind();
    }
}

void ModelStage::Update() {
    if (!m_Instance || m_TurnSpeed == 0.0f) {
        return;
    }
    m_Time += Engine::Time::Delta();
    // A positive range swings the model, otherwise it spins. At speed 90 and range 30 it reaches
    // 30 after one second and -30 after three; with range 0, five seconds give 450, wrapped to 90.
    const float angle = m_TurnRange > 0.0f ? m_TurnRange * std::sin(glm::radians(m_TurnSpeed * m_Time))
                                           : std::fmod(m_TurnSpeed * m_Time, 360.0f);
    m_Instance->GetTransform()->SetLocalEulerAngles({0.0f, angle, 0.0f});
}

}  // namespace Gallery
