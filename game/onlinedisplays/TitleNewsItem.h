#pragma once

#include <string>

#include "engine/core/time/DateTime.h"

namespace Quorvel {

/// One news item of the game's title news, as the backend publishes it; the time is UTC.
struct TitleNewsItem {
    std::string Title;
    std::string Body;
    Engine::DateTime Timestamp;
};

}  // namespace Quorvel
