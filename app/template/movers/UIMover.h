#pragma once

#include <functional>

#include "engine/core/math/AnimationCurve.h"
#include "engine/core/object/Event.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame::UI {

/// A UI element that flies in screen space from where it is to a target: it may first scatter around its start and
/// wait a moment, then moves along a bent path, one axis lagging behind the other. Main thread only.
class UIMover : public ZADidaz::QBBehaviour {
public:
    enum class EState { Init = 0, Spreading = 1, Waiting = 2, Moving = 3, End = 4 };
    /// Called once at the end of a flight: false when it landed, true when the mover was destroyed on the way.
    using OnEnd = std::function<void(bool isDestroyed)>;
    using OnStateChangedHandler = Engine::Event<UIMover*, EState>;

    static void Describe(Engine::TypeBuilder<UIMover>& type);

    void DoMove(Engine::Vector3 target, bool spreadFirst = true, OnEnd onEnd = {});
    /// Idle and inactive, without telling the phase change.
    void Recycle();
    /// Active and drawn above its siblings.
    void Reuse();

    EState State() const { return m_State; }
    OnStateChangedHandler OnStateChanged;

protected:
    void Awake() override;
    void Update() override;

    virtual void FindCanvas();
    /// The end callback, taken away so that it runs once.
    OnEnd TakeOnEnd();
    bool HasOnEnd() const { return static_cast<bool>(m_OnEnd); }

    Engine::Ref<Engine::Canvas> m_Canvas;

private:
    void SetState(EState state);
    void PlaceAt(Engine::Vector3 screen);
    void UpdateMove(float t);

    float m_MoveDuration = 1.0f;
    Engine::AnimationCurve m_MoveTimeCurve;
    float m_AxisCurvaturePercent = 0.4f;
    float m_SpreadDuration = 0.5f;
    float m_SpreadMaxDistance = 300.0f;  // screen pixels
    Engine::AnimationCurve m_SpreadTimeCurve;
    bool m_Waiting = true;
    float m_WaitingDuration = 0.5f;
    float m_WaitingDurationVariation = 0.1f;
    bool m_UseUnscaledDeltaTime = true;

    EState m_State = EState::Init;
    float m_Time = 0.0f;
    Engine::Vector3 m_InitialPosition{};
    Engine::Vector3 m_SpreadTargetPosition{};
    Engine::Vector3 m_TargetDestination{};
    float m_RandomWaitingDuration = 0.0f;
    bool m_IsNormalCurvatureOrder = true;
    OnEnd m_OnEnd;
};

}  // namespace QBGame::UI
