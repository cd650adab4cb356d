#pragma once

#include "engine/core/math/Color.h"

namespace QBGame {

/// The console's four player colours are made for a television; the phone shows each in a lighter colour of its own.
/// Any other colour is shown as it came. Colours are compared exactly.
Engine::Color ConvertColor(Engine::Color received);

}  // namespace QBGame
