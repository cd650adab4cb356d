#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Image.h"
#include "game/binding/links/LinkableString.h"

namespace Quorvel {

/// The showtime gauge: the time left in the running happy hour, or until the next one, in its largest unit, with the
/// elapsed share of the window or of the wait. It hides itself without the happy-hour configuration. Content binds
/// `UpdateShowtimeLabel`; it also refreshes every frame. Main thread only.
class ZRShowtimeCountdownGauge : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ZRShowtimeCountdownGauge>& type);

    void UpdateShowtimeLabel();

    /// Not used.
    Engine::Ref<Engine::GameObject> showtimeIcon;
    /// 2025, optional.
    Link::LinkableString showtimeStatusLabel;
    Link::LinkableString showtimeTimeRemainingLabel;
    /// 2025.
    Link::LinkableString showtimeNextorRemainingLabel;
    /// 2024: the remaining time and the running or waiting text.
    Link::LinkableString showtimeTimeRemaingLabel;
    Link::LinkableString showtimeDurationLabel;
    /// Optional.
    Engine::Ref<Engine::Image> fillBar;

protected:
    void Update() override { UpdateShowtimeLabel(); }
};

}  // namespace Quorvel
