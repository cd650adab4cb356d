#pragma once

#include <functional>

#include "framework/object/QBObject.h"

namespace ZADidaz {

enum class ETimerStyle { Linear, Square, SquareRoot, SmoothStep };

enum class EDeltaTime { Scaled, Unscaled };

/// A countdown that reports a value between 0 and 1 on every update of its parent and calls back at its end. The style
/// eases the remaining fraction, so a growing Square timer reports 0.75 halfway. It is active exactly while it runs.
class QBTimer : public QBObject {
public:
    using SetValueDlg = std::function<void(float)>;
    using OnEndDlg = std::function<void()>;

    void Initialize() override;
    /// Also drops both callbacks.
    void Shutdown() override;
    void Reset() override;
    void Update() override;

    /// Refused while the timer runs. A time of 0 or less delivers the end value and ends inside this call.
    void StartTimer(float time = 1.0f, ETimerStyle style = ETimerStyle::Linear, bool growValue = true,
                    EDeltaTime deltaTime = EDeltaTime::Scaled);
    void StopTimer(bool callOnEnd = true);

    bool IsActive() const { return QBActive(); }
    /// The length of the current run in seconds.
    float Time() const { return m_Time; }
    /// The longest frame that counts in full, in seconds; 0 or less for no limit.
    float MaxDeltaTime() const { return m_MaxDeltaTime; }
    void SetMaxDeltaTime(float maxDeltaTime) { m_MaxDeltaTime = maxDeltaTime; }

    SetValueDlg SetValue;
    OnEndDlg OnEnd;
    bool CallOnEndAtReset = true;
    bool CallOnEndAtShutdown = true;

private:
    static constexpr float c_MinTime = 0.016f;

    void Deliver();
    void StopIfRunning(bool callOnEnd);

    float m_T = -1.0f;  // the remaining fraction; -1 when stopped
    float m_Time = 0.0f;
    ETimerStyle m_Style = ETimerStyle::Linear;
    bool m_GrowValue = true;
    EDeltaTime m_DeltaTime = EDeltaTime::Scaled;
    float m_MaxDeltaTime = -1.0f;
};

}  // namespace ZADidaz
