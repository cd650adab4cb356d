#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableString.h"

namespace Quorvel {
class ZRMAMasteryGauge;
class ZRShowtimeCountdown;
}  // namespace Quorvel

namespace Quorvel::ZR2024 {

/// The 2024 season panel: the season title, the season mastery gauge with its reward tiles and the showtime
/// countdown. It builds the gauge whenever it is enabled and refreshes the gauge's and the countdown's labels every
/// frame; the title changes only at the next enabling. Main thread only.
class SeasonScreen : public Engine::Behaviour {
public:
    static constexpr const char* c_NotRetrieved = "##Season Screen Season Info not retrieved";

    static void Describe(Engine::TypeBuilder<SeasonScreen>& type);

    void Init(const Engine::DateTime& now);

    Link::LinkableString seasonLabel;
    Engine::Ref<ZRMAMasteryGauge> zrmaMasteryGauge;
    Engine::Ref<ZRShowtimeCountdown> zrmaCountdown;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace Quorvel::ZR2024
