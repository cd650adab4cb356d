#pragma once

#include <optional>
#include <vector>

#include "engine/core/math/Color.h"
#include "framework/object/QBBehaviour.h"
#include "framework/physics/PhysicPrediction.h"

namespace ZADidaz::Physics {

/// Keeps a fixed-size array of the positions its object would pass through if launched with `WantedVelocity`,
/// refreshed every fixed step while `Predict` is set, and searches the launch speed that reaches its target. It
/// integrates with the frame time and counts elapsed time in fixed steps. Main thread only.
class PhysicPredictionComponent : public QBBehaviour {
public:
    enum class EDefaultEndCondition {
        Custom,
        DefinedFrame,
        DefinedTime,
        FromTimeToTime,
        YUnderZero,
        YUnderOriginY,
        XAfterTargetPosX,
        ZAfterTargetPosZ,
    };

    using ConditionCheck = PhysicPrediction::ConditionCheck;

    static void Describe(Engine::TypeBuilder<PhysicPredictionComponent>& type);

    void SetColor(const Engine::Color& color) { m_Color = color; }
    void SetTryCount(int tries) { m_Tries = tries; }
    void SetTolerance(float tolerance) { m_Tolerance = tolerance; }
    void SetWantedVelocity(Engine::Vector3 velocity) { m_WantedVelocity = velocity; }
    void SetTargetPosition(Engine::Vector3 position) { m_TargetPos = position; }
    void SetMaxFrameCount(int count) { m_MaxFrameCount = count; }
    void SetPredict(bool predict) { m_Predict = predict; }
    void SetDrawGizmo(bool draw) { m_DrawGizmo = draw; }
    void SetDefinedFrame(int frame) { m_DefinedFrame = frame; }
    void SetDefinedTime(float seconds) { m_DefinedTime = seconds; }
    void SetStartDefinedTime(float seconds) { m_StartDefinedTime = seconds; }
    void SetDefaultEndCondition(EDefaultEndCondition condition) { m_DefaultCondition = condition; }
    void SetConditionToCheck(ConditionCheck condition) { m_ConditionCheck = std::move(condition); }

    /// Empty before creation and for an end condition that has no size.
    const std::vector<Engine::Vector3>& TrajectoryPos() const;
    bool HasTrajectory() const { return m_TrajectoryPos.has_value(); }
    Engine::Vector3 ComputedVelocity() const { return m_ComputedVelocity; }

    bool YUnderZero(Engine::Vector3 position, Engine::Vector3 velocity, float timeElapsed) const;
    bool YUnderOriginY(Engine::Vector3 position, Engine::Vector3 velocity, float timeElapsed) const;
    bool DefinedFrameExceeded(Engine::Vector3 position, Engine::Vector3 velocity, float timeElapsed) const;
    bool DefinedTimedElapsed(Engine::Vector3 position, Engine::Vector3 velocity, float timeElapsed) const;
    bool XAfterTargetPosX(Engine::Vector3 position, Engine::Vector3 velocity, float timeElapsed) const;
    bool ZAfterTargetPosZ(Engine::Vector3 position, Engine::Vector3 velocity, float timeElapsed) const;

    /// Each writes the array from its start and fills what it leaves with the last position. The launch position
    /// becomes the reference of the conditions that compare with the origin.
    void PredictPhysic(Engine::Vector3 position, Engine::Vector3 velocity, const ConditionCheck& conditionCheck);
    /// Runs the delay unrecorded first; the condition's time starts after it.
    void PredictPhysic(Engine::Vector3 position, Engine::Vector3 velocity, float delay,
                       const ConditionCheck& conditionCheck);
    void PredictPhysic(Engine::Vector3 position, Engine::Vector3 velocity, int frameCount);
    void PredictPhysic(Engine::Vector3 position, Engine::Vector3 velocity, float timeInSeconds);

    /// Both write `ComputedVelocity` and `WantedVelocity`. They need `ConditionToCheck`.
    void PredictVelocityNeeded(Engine::Vector3 originPos, Engine::Vector3 direction);
    void PredictVelocityAndSlopeNeeded(Engine::Vector3 originPos);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDrawGizmos() override;

private:
    static constexpr int c_MaxTries = 200;

    int ArraySize() const;
    void Step(Engine::Vector3& position, Engine::Vector3& velocity) const;
    /// Records from `first` until the condition holds or the array is full; gives the next free entry.
    size_t Record(Engine::Vector3& position, Engine::Vector3& velocity, const ConditionCheck& conditionCheck,
                  size_t first, size_t end);
    void FillFrom(size_t first, size_t end, Engine::Vector3 position);
    Engine::Vector3 Shoot(Engine::Vector3 velocity);
    void SearchVelocity(Engine::Vector3 originPos, Engine::Vector3 direction, bool correctSlope);
    ConditionCheck DefaultCondition() const;

    Engine::Vector3 m_InitialPosition{0.0f};
    Engine::Vector3 m_ComputedVelocity{0.0f};
    Engine::Vector3 m_TargetPos{0.0f};
    std::optional<std::vector<Engine::Vector3>> m_TrajectoryPos;
    int m_Tries = 25;
    float m_Tolerance = 0.075f;
    int m_MaxFrameCount = 300;
    bool m_Predict = false;
    bool m_DrawGizmo = false;
    int m_DefinedFrame = 200;
    float m_DefinedTime = 10.0f;
    float m_StartDefinedTime = 20.0f;
    Engine::Vector3 m_WantedVelocity{0.0f};
    EDefaultEndCondition m_DefaultCondition = EDefaultEndCondition::DefinedFrame;
    Engine::Color m_Color{1.0f, 0.0f, 0.0f, 1.0f};
    ConditionCheck m_ConditionCheck;
};

}  // namespace ZADidaz::Physics
