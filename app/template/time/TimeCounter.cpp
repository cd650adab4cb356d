#include "app/template/time/TimeCounter.h"

#include "app/template/time/BaseTimeModule.h"

namespace QBGame::Gameplay {

void TimeCounter::Reset() {
    ZADidaz::QBObject::Reset();
    m_Time = 0.0f;
    m_RealTime = 0.0f;
}

void TimeCounter::Update() {
    ZADidaz::QBObject::Update();
    m_Time += BaseTimeModule<TimeCounter>::DeltaTime(GetEdition());
    m_RealTime += BaseTimeModule<TimeCounter>::RealDeltaTime(GetEdition());
}

}  // namespace QBGame::Gameplay
