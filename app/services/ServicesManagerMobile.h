#pragma once

#include "app/services/ServicesManager.h"

namespace QBGame {

/// The phone's services: no console user, no platform token, no gamepad. The internet and update checks are not the
/// phone's to make (the app checks the internet itself) and fail at once. Main thread only.
class ServicesManagerMobile : public ServicesManager {
public:
    ServicesManagerMobile();

    void GameUpdateExists(std::function<void(ServicesErrors)> result, bool force) override;
    void CheckInternetConnection(std::function<void(ConnectionStates)> result, bool force) override;
    void InitQv() override;
    void UpdateQv() override;
};

}  // namespace QBGame
