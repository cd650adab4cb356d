#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Image.h"
#include "game/binding/links/LinkableString.h"

namespace Quorvel {

/// The showtime label: whether a happy hour of the edition's catalogue runs, and the days, hours and minutes left in
/// it or until the next one ("??:??" without the configuration). Its host refreshes it every frame. Main thread only.
class ZRShowtimeCountdown : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ZRShowtimeCountdown>& type);

    /// Whether a window of the edition's happy-hour configuration holds the corrected clock's now.
    static bool IsHappyHour(Engine::Edition edition);

    void UpdateShowtimeLabel();

    Link::LinkableString showtimeLabel;
    Link::LinkableString showtimeDaysNumber;
    Link::LinkableString showtimeHoursAndMinutesNumber;
    Link::LinkableString showtimeDurationLabel;
    /// Not written.
    Engine::Ref<Engine::Image> showtimeFillImage;
};

}  // namespace Quorvel
