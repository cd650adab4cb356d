#pragma once

#include <functional>
#include <optional>
#include <string>

#include "online/facade/FacadeTypes.h"

namespace Quorvel {

/// What the session facade asks of the stage matchmaking client: an allocation of a stage server for the SKU and the
/// player's country, for the signed-in player. The stage client implements it and, being held by handle, must also be
/// an Engine::Owner.
/// Main thread only.
class PlayfabMultiplayer {
public:
    virtual ~PlayfabMultiplayer() = default;

    /// The 2024 line passes its SKU number as decimal text. Exactly one of the handlers is called, later.
    virtual void StartMatchmaking(const std::string& skuParameter, const std::optional<std::string>& countryCode,
                                  const LoginResultPtr& login, ErrorHandler onFailure,
                                  std::function<void()> onSuccess) = 0;
};

}  // namespace Quorvel
