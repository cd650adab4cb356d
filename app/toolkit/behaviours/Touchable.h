#pragma once

#include "engine/ui/graphics/Text.h"

namespace QBGame {

/// A text that takes taps on a part of a layout that shows nothing: it adds no behaviour of its own.
class Touchable : public Engine::Text {};

}  // namespace QBGame
