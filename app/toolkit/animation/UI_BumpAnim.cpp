#include "app/toolkit/animation/UI_BumpAnim.h"

#include <fmt/format.h>

#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"

namespace QBGame {
namespace {

const Engine::Registered<UI_BumpAnim> c_UI_BumpAnimType;

constexpr float c_BumpOnceDuration = 0.2f;

}  // namespace

void UI_BumpAnim::Describe(Engine::TypeBuilder<UI_BumpAnim>& type) {
    type.Field("m_AnimStrength", &UI_BumpAnim::m_AnimStrength);
    type.Field("m_LogCurves", &UI_BumpAnim::m_LogCurves);
}

void UI_BumpAnim::Start() {
    UI_CommonAnimator::Start();
    m_UseColorAnim = false;
    m_UseAnchoredPosXAnim = false;
    m_UseAnchoredPosYAnim = false;
    m_UseScaleAnim = true;
    CreateDefaultCurves(m_AnimStrength * c_DefaultBumpStrenght);
}

void UI_BumpAnim::CreateDefaultCurves(float magicValue) {
    if (m_ScaleCurve.Length() > 0) {
        if (m_LogCurves) {
            // The curves carry no weights, so they are written as zero with the mode "None".
            for (const Engine::Keyframe& key : m_ScaleCurve.keys) {
                Engine::Log::Info(
                    fmt::format("scale : kf.time: {} - kf.value: {} - kf.inTangent: {} - kf.outTangent: "
                                "{} - kf.inWeight: 0 - kf.outWeight: 0 - kf.weightedMode: None",
                                key.time, key.value, key.inTangent, key.outTangent));
            }
        }
        return;
    }
    Engine::AnimationCurve curve;
    curve.keys = {{0.0f, 1.0f, 0.12f, 0.12f}, {0.5f, 1.0f + magicValue, 0.0f, 0.0f}, {1.0f, 1.0f, -0.12f, -0.12f}};
    m_ScaleCurve = std::move(curve);
}

void UI_BumpAnim::BumpOnceAndDelete(Engine::GameObject* obj, Engine::Transform* anchor, EndAction onEndAnimation,
                                    float animStrength) {
    if (obj == nullptr || obj->GetComponent<UI_BumpAnim>()) {
        return;
    }
    const Engine::Ref<UI_BumpAnim> bump = obj->AddComponent<UI_BumpAnim>();
    bump->SetDuration(c_BumpOnceDuration);
    bump->SetDeactivateAtAnimEnd(false);
    bump->SetAnimateAtStart(false);
    bump->SetDestroyAtAnimationEnd(false);
    bump->SetDestroyScriptAtAnimationEnd(true);
    bump->CreateDefaultCurves(animStrength * c_DefaultBumpStrenght);
    bump->Play(anchor, std::move(onEndAnimation));
}

}  // namespace QBGame
