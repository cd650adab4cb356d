#pragma once

#include <functional>
#include <memory>

#include "framework/object/QBObject.h"
#include "framework/timers/QBTimer.h"

namespace ZADidaz {

/// A looping pulse between 0 and 1: two humps, a rest, and a pause before the next cycle. Active while it beats.
class HeartBeat : public QBObject {
public:
    using SetValueDlg = std::function<void(float)>;
    using OnEndDlg = std::function<void()>;

    void Initialize() override;
    void Shutdown() override;

    /// `pausePercent` is the trailing share of `cycleTime` in which the pulse rests. Answers false while it beats,
    /// after Shutdown, and for endless cycles that take no time.
    bool StartHeartBeat(float cycleTime = 1.0f, float pausePercent = 0.5f, float pauseBetweenCycles = 0.0f,
                        EDeltaTime deltaTime = EDeltaTime::Scaled);
    /// Unless immediate, the current cycle is played to its end.
    void StopBeat(bool immediate = false, bool callOnEnd = true);

    /// The cycles left after the current one; -1 for no end. A start does not reset it.
    int Loop() const { return m_RemainingLoop; }
    void SetLoop(int loop) { m_RemainingLoop = loop; }

    SetValueDlg SetValue;
    OnEndDlg OnEnd;

private:
    void StartCycle();
    float Pulse(float cycleFraction) const;
    void OnCycleEnd();
    void End();

    std::shared_ptr<QBTimer> m_Timer;
    int m_RemainingLoop = -1;
    bool m_AskedForStop = false;
    bool m_CallOnEnd = true;
    float m_CycleTime = 1.0f;
    float m_PauseBetweenCycles = 1.0f;
    float m_PausePercent = 0.5f;
    EDeltaTime m_DeltaTime = EDeltaTime::Scaled;
};

}  // namespace ZADidaz
