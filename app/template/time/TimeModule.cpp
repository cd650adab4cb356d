#include "app/template/time/TimeModule.h"

namespace QBGame::Gameplay {
namespace {

struct TimeWindows {
    std::vector<float> Times;
};

std::vector<float>& Times(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<TimeWindows>>()[edition].Times;
}

}  // namespace

void TimeModule::Initialize() {
    BaseTimeModule<TimeCounter>::Initialize();
    // Days, then weeks, then months of game time: 7 and 28 stand twice, as the windows have always been.
    Times(GetEdition()) = {1, 2, 3, 4, 5, 6, 7, 7, 14, 21, 28, 28, 56, 84, 112, 336, 672, 1008};
}

void TimeModule::OnUpdate() {
    Engine::Time::SetScale(State(GetEdition()).FinalTimeScale);
}

int TimeModule::GetTimeIdx(float timeStamp, Engine::Edition edition) {
    const std::shared_ptr<TimeCounter> counter = GetTimeCounter(edition);
    const float elapsed = (counter ? counter->Time() : 0.0f) - timeStamp;
    const std::vector<float>& times = Times(edition);
    for (size_t i = 0; i < times.size(); ++i) {
        if (elapsed <= times[i]) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(times.size()) - 1;
}

int TimeModule::GetTimesCount(Engine::Edition edition) {
    return static_cast<int>(Times(edition).size());
}

}  // namespace QBGame::Gameplay
