#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "game/enums/GameEnums.h"

namespace Quorvel {

/// A stick or pad axis, read as a pair of logical inputs.
enum class Axis : std::int32_t {
    Horizontal = 0,
    Vertical = 1,
    HorizontalR = 2,
    VerticalR = 3,
};

/// The (positive, negative) inputs of an axis; none for a value outside the enumeration.
inline std::optional<std::pair<InputId, InputId>> AxisInputs(Axis axis) {
    switch (axis) {
        case Axis::Horizontal:
            return std::pair{InputId::Right, InputId::Left};
        case Axis::Vertical:
            return std::pair{InputId::Up, InputId::Down};
        case Axis::HorizontalR:
            return std::pair{InputId::RightR, InputId::LeftR};
        case Axis::VerticalR:
            return std::pair{InputId::UpR, InputId::DownR};
    }
    return std::nullopt;
}

}  // namespace Quorvel
