#pragma once

#include <functional>
#include <memory>

#include "engine/core/math/Vector.h"
#include "framework/object/QBObject.h"
#include "framework/timers/QBTimer.h"

namespace ZADidaz {

/// Moves an offset in short random legs for a while, then back to zero. Its owner applies the offset. A new shaker
/// plays one shake that moves nothing.
class QBShaker : public QBObject {
public:
    void Initialize() override;

    void Shake(float time = 0.3f, float amplitude = 0.2f);
    Engine::Vector3 Offset() const { return m_Offset; }

    /// Called once the offset is back at zero, and then dropped.
    std::function<void()> OnShakeEnd;

private:
    void SelectLeg();

    std::shared_ptr<QBTimer> m_OverallTimer;
    std::shared_ptr<QBTimer> m_ShakeTimer;
    Engine::Vector3 m_LastPosition{};
    Engine::Vector3 m_Destination{};
    Engine::Vector3 m_Offset{};
    bool m_Stop = false;   // the time is over: the next leg returns to zero
    bool m_Ended = false;  // the current leg is that one
    float m_Amplitude = 0.2f;
};

}  // namespace ZADidaz
