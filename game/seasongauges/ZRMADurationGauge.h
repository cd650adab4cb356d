#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Image.h"
#include "game/binding/links/LinkableString.h"

namespace Quorvel {

/// The season duration gauge: the season number, the time left in it (or until the next season) in its largest unit,
/// and the elapsed share of the season. It hides itself with neither a running nor a coming season. Content binds
/// `UpdateSeasonLabel`; it also refreshes every frame. Main thread only.
class ZRMADurationGauge : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ZRMADurationGauge>& type);

    void UpdateSeasonLabel();

    Link::LinkableString seasonNumber;
    Link::LinkableString remainingTimeLabel;
    Link::LinkableString eventDurationText;
    Engine::Ref<Engine::Image> fillBar;

protected:
    void Update() override { UpdateSeasonLabel(); }
};

}  // namespace Quorvel
