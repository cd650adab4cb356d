#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableString.h"

namespace Quorvel {
class ZRMAMasteryGauge;
class ZRShowtimeCountdown;
}  // namespace Quorvel

namespace Quorvel::ZR2024 {

class TabToggle;

/// The 2024 festival tab: the season title, the season mastery gauge and the showtime countdown, built when its tab is
/// selected and refreshed every frame. Up selects the tab's toggle and Down clears the selection. Main thread only.
class ZRMATab : public Engine::Behaviour {
public:
    static constexpr const char* c_NotRetrieved = "##ZRMA Tab Season Info not retrieved";

    static void Describe(Engine::TypeBuilder<ZRMATab>& type);

    void OnTabSelected(bool selected);
    void Init(const Engine::DateTime& now);

    Engine::Ref<TabToggle> zrmaTabToggle;
    Link::LinkableString seasonLabel;
    Engine::Ref<ZRMAMasteryGauge> zrmaMasteryGauge;
    Engine::Ref<ZRShowtimeCountdown> zrmaCountdown;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Quorvel::ZR2024
