#pragma once

#include <functional>
#include <memory>

#include "engine/core/object/Event.h"

namespace QBGame {

class UserProfile;

/// The platform services that the game code reaches: the platform user, the internet and game updates. A platform
/// fills it; on the phone that is ServicesManagerMobile, made on the first request and kept for the process.
/// Main thread only.
class ServicesManager {
public:
    enum class ServicesErrors {
        Ok,
        NoInternetConnection,
        UserSignedOut,
        UserRestricted,
        GameUpdateExists,
        ServerError,
        Unknown
    };
    enum class ConnectionStates { Connected, Disconnected };

    virtual ~ServicesManager() = default;

    static ServicesManager& Instance();
    /// Replaces the manager for the rest of the process, as a platform or a test does; null goes back to the phone's.
    static void SetInstance(std::unique_ptr<ServicesManager> manager);
    /// Raised when the internet connection comes or goes. The phone's manager never raises it.
    static Engine::Event<ConnectionStates>& OnConnectionStateEvent();

    virtual void GameUpdateExists(std::function<void(ServicesErrors)> result, bool force) = 0;
    virtual void CheckInternetConnection(std::function<void(ConnectionStates)> result, bool force) = 0;
    /// Initialises the user.
    virtual void InitQv();
    virtual void UpdateQv();
    virtual void LateUpdateQv();

    UserProfile* User() const { return m_User.get(); }

protected:
    std::unique_ptr<UserProfile> m_User;
};

}  // namespace QBGame
