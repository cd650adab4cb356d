#pragma once

#include "framework/object/QBObject.h"

namespace QBGame::Gameplay {

/// The game clock of a level: game seconds and clamped real seconds, advanced by the time module every frame.
class TimeCounter : public ZADidaz::QBObject {
public:
    void Reset() override;
    void Update() override;

    float Time() const { return m_Time; }
    float RealTime() const { return m_RealTime; }

private:
    float m_Time = 0.0f;
    float m_RealTime = 0.0f;
};

}  // namespace QBGame::Gameplay
