#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// Base of the named UI animators that `AnimActivator` plays. It owns the time model: elapsed unscaled seconds over
/// the duration, looping, mirrored plays, and the resumption of an interrupted play from the frame on screen. A
/// subclass supplies the frame function and the capture of its start values. Main thread only.
///
/// A play ends exactly once, completed or interrupted, and calls its end action then; an end action may start or stop
/// animations again, this one included.
class UI_BaseAnimator : public ZADidaz::QBBehaviour {
public:
    using EndAction = std::function<void()>;

    static void Describe(Engine::TypeBuilder<UI_BaseAnimator>& type);

    /// Answers whether the play started. A refused play calls `onEndAnimation` at once.
    bool Play(Engine::Transform* anchor, EndAction onEndAnimation, std::optional<bool> mirrored = {});
    void Play(std::optional<bool> mirrored, EndAction onEndAnimation = {});
    void Play();
    void PlayMirrored(EndAction onEndAnimation = {});

    /// Ends a running play as completed: last frame, end action.
    virtual void Stop();
    /// Ends a running play as interrupted: the position is remembered, the end action still runs.
    void Pause();
    /// Shows the first frame of a play in that direction and stops there.
    void InitAtFirstFrame(std::optional<bool> mirrored = {});

    bool IsPlaying() const { return m_CurrentAnimationTime >= 0.0f; }
    const std::string& AnimName() const { return m_AnimName; }
    void SetAnimName(std::string name) { m_AnimName = std::move(name); }
    float Duration() const { return m_AnimationTime; }
    void SetDuration(float seconds) { m_AnimationTime = seconds; }
    float ElapsedTime() const { return m_CurrentAnimationTime; }

    void SetDeactivateAtAnimEnd(bool deactivate) { m_DeactivateAtAnimEnd = deactivate; }
    void SetAnimateAtStart(bool animate) { m_AnimateAtStart = animate; }
    void SetDestroyAtAnimationEnd(bool destroy) { m_DestroyAtAnimationEnd = destroy; }
    void SetDestroyScriptAtAnimationEnd(bool destroy) { m_DestroyScriptAtAnimationEnd = destroy; }
    void SetLoop(bool loop) { m_Loop = loop; }
    void SetIgnoreWhenInactive(bool ignore) { m_IgnoreWhenInactive = ignore; }
    void SetMirrorHorizontally(bool mirrored) { m_MirrorHorizontally = mirrored; }

    virtual void CreateDefaultCurves(float magicValue);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// Captures what the frame function animates relative to. `anchor` may be null.
    virtual void InitStartValues(Engine::Transform* anchor);
    /// `t` in [0, 1] is the position along the animation as shown, already mirrored.
    virtual void UpdateSpecificAnimation(float t) = 0;

private:
    void UpdateAnimation();
    void ApplyFrame(float elapsed);
    void End(bool completed = true);
    void StopTime(bool forceReset = false);
    float FlooredDuration() const;

    std::string m_AnimName;
    float m_AnimationTime = 1.0f;
    bool m_DeactivateAtAwake = false;
    bool m_DeactivateAtAnimEnd = false;
    bool m_AnimateAtStart = false;
    bool m_DestroyAtAnimationEnd = false;
    bool m_DestroyScriptAtAnimationEnd = false;
    bool m_MirrorHorizontally = false;
    bool m_Loop = false;
    bool m_ConserveAnimationRatio = true;
    bool m_IgnoreWhenInactive = false;
    bool m_InitAtFirstFrame = false;

    EndAction m_OnEnd;
    bool m_MirrorHorizontallyInternal = false;
    float m_CurrentAnimationTime = -1.0f;  // any negative value means not playing
    std::optional<float> m_PreviousAnimationTime;
    std::optional<bool> m_PreviousAnimationWasMirrored;
    bool m_Ending = false;  // the disabling that an end causes must not end the play again
};

}  // namespace QBGame
