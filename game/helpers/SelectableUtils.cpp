/*
 * Both overloads take a copy of the control's navigation, null the chosen links and store the
 * whole copy back, so its other settings return as they were read.
 */
#include "game/helpers/SelectableUtils.h"

namespace Quorvel {

void SelectableUtils::ResetNavigation(Engine::Selectable& control, NavigationAxis axis) {
    Engine::Navigation navigation = control.GetNavigation();
    // The axis is a bit mask: 3 passes both tests and clears all four links, while None passes
    // neither.
    const auto bits = static_cast<std::int32_t>(axis);
    if ((bits & static_cast<std::int32_t>(NavigationAxis::Horizontal)) != 0) {
        navigation.left = nullptr;
        navigation.right = nullptr;
    }
    if ((bits & static_cast<std::int32_t>(NavigationAxis::Vertical)) != 0) {
        navigation.up = nullptr;
        navigation.down = nullptr;
    }
    control.SetNavigation(navigation);
}

void SelectableUtils::ResetNavigation(Engine::Selectable& control, Direction direction) {
    Engine::Navigation navigation = control.GetNavigation();
    switch (direction) {
        case Direction::Left:
            navigation.left = nullptr;
            break;
        case Direction::Right:
            navigation.right = nullptr;
            break;
        case Direction::Up:
            navigation.up = nullptr;
            break;
        case Direction::Down:
            navigation.down = nullptr;
            break;
    }
    // The switch edited only the local copy; without this call the control would keep its links.
    control.SetNavigation(navigation);
}

}  // namespace Quorvel
