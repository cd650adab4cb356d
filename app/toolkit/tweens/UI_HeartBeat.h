#pragma once

#include <functional>
#include <memory>

#include "engine/core/math/Vector.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class Button;
}

namespace ZADidaz {
class HeartBeat;
}

namespace QBGame {

/// Makes its object pulse with a double beat, a while after it appears, for as long as its button (if any) can be
/// used. The pulse goes to `OnUpdateLocalScale`, and to the object's scale when asked.
class UI_HeartBeat : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<UI_HeartBeat>& type);

    void StartHeartBeat(float delay = 0.0f);
    /// The running beat ends after its cycle.
    void StopHeartBeat();
    void SetLoop(int loop);
    /// The amplitude moves toward `coef` times its own by 7 % of the way at each pulse value.
    void BoostAmplitude(float coef) { m_WantedBoostAmplitudeCoef = coef; }

    bool IsBeating() const;
    float CurrentBoostAmplitudeCoef() const { return m_CurrentBoostAmplitudeCoef; }

    std::function<void(float)> OnUpdateLocalScale;
    bool ApplyScaleOnTransform = false;

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetHeartBeatValue(float value);

    Engine::Ref<Engine::Button> m_Button;
    float m_TimeBeforeHeartBeat = 2.0f;
    float m_HeartBeatAmplitude = 0.1f;
    float m_PauseBetweenCycles = 0.3f;
    int m_Loop = -1;
    bool m_AutoRestart = true;
    std::shared_ptr<ZADidaz::HeartBeat> m_HeartBeat;
    Engine::Vector3 m_StartScale{1.0f};
    float m_CurrentBoostAmplitudeCoef = 1.0f;
    float m_WantedBoostAmplitudeCoef = 1.0f;
    float m_TimeBeforeHeartBeatInternal = -1.0f;  // negative: not counting
};

}  // namespace QBGame
