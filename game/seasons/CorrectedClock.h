#pragma once

#include "engine/core/object/Edition.h"
#include "engine/core/time/DateTime.h"

namespace Quorvel::MultiplayerShared {

/// The edition's clock as corrected by the backend's server time, as a UTC date-time.
Engine::DateTime CorrectedUtcNow(Engine::Edition edition);

}  // namespace Quorvel::MultiplayerShared
