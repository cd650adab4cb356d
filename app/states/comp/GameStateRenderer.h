#pragma once

#include "app/states/comp/StateRenderer.h"

namespace QBGame {

/// A renderer with nothing of its own, for a part of a screen that only needs its events routed.
class GameStateRenderer : public StateRenderer {};

}  // namespace QBGame
