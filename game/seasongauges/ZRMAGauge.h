#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/controls/Slider.h"
#include "game/binding/links/LinkableString.h"

namespace Quorvel {

/// The season time gauge: the time until the next season in its largest unit, and the share of a season's length
/// still to run before it. It starts only once the server configuration has arrived, else hides itself; it then
/// asks for the week's festival planning and notes whether an event runs now. Refreshed every frame. Main thread only.
class ZRMAGauge : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ZRMAGauge>& type);

    void Init();
    /// Unsubscribes itself from the planning's announcement.
    void OnPlanningRetrieved();
    void UpdateSeasonLabel();

    /// Not written.
    Link::LinkableString seasonLabel;
    Link::LinkableString eventLabel;
    Link::LinkableString timeLabel;
    Engine::Ref<Engine::Slider> fillBar;
    /// Whether an event of the week's planning ran when the gauge started; not read.
    bool isLive = false;

protected:
    void Start() override { Init(); }
    void Update() override { UpdateSeasonLabel(); }

private:
    bool m_Subscribed = false;
};

}  // namespace Quorvel
