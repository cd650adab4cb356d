#pragma once

#include <functional>

#include "framework/object/QBObject.h"

namespace ZADidaz {

/// A clock that counts scaled seconds while it is active, which it is from its construction.
class QBTimeCounter : public QBObject {
public:
    using TimeCounterDlg = std::function<void(float)>;

    void Update() override;

    void StartCounter(float startTime = 0.0f);
    /// Reports the count through OnEnd, also when the counter was not running.
    void StopCounter();

    float CurrentTime() const { return m_Time; }
    float StartTime() const { return m_StartTime; }

    TimeCounterDlg SetValue;
    TimeCounterDlg OnEnd;

private:
    float m_StartTime = 0.0f;
    float m_Time = 0.0f;
};

}  // namespace ZADidaz
