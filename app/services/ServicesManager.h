#pragma once

#include <functional>
#include <memory>

#include "engine/core/object/Event.h"
#include "engine/core/object/Routine.h"

namespace Quorvel {
class VirtualKeyboard;
}

namespace QBGame {

class UserProfile;

/// The platform services that the game code reaches: the platform user, the on-screen keyboard, the internet
/// connection state and the activities. A platform fills it; on the phone that is ServicesManagerMobile, made on the
/// first request and kept for the process. Main thread only, but subscribing to the events is safe from any thread.
class ServicesManager {
public:
    /// The online service that a platform token is meant for.
    enum class Services { Playfab, Kavrin };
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
    enum class ActivitiesEnum { Classic, Feat, Fest, Career };

    // Both out of line, where the virtual keyboard is a whole type.
    ServicesManager();
    virtual ~ServicesManager();

    static ServicesManager& Instance();
    /// Replaces the manager for the rest of the process, as a platform or a test does; null goes back to the phone's.
    static void SetInstance(std::unique_ptr<ServicesManager> manager);
    /// Raised when the internet connection comes or goes. The phone's manager never raises it by itself.
    static Engine::Event<ConnectionStates>& OnConnectionStateEvent();
    static Engine::Event<>& OnActivitiesChangedEvent();
    /// Accepted and ignored: the phone has no activities.
    static void StartActivity(ActivitiesEnum activity);
    static void CheckActivity(ActivitiesEnum activity);

    virtual void GameUpdateExists(std::function<void(ServicesErrors)> result, bool force) = 0;
    virtual void CheckInternetConnection(std::function<void(ConnectionStates)> result, bool force) = 0;
    /// Initialises the user.
    virtual void InitQv();
    virtual void UpdateQv();
    virtual void LateUpdateQv();

    void OnConnectionStateEventBase(ConnectionStates state);
    void OnActivitiesChangedEventBase();

    /// Pings the address of the game constants and keeps the outcome in `ConnectionState`: Disconnected when no
    /// answer came within 2 real seconds or the ping failed. Raises nothing.
    Engine::Routine CheckInternetAccessByPing();

    ConnectionStates ConnectionState() const { return m_ConnectionState; }
    void SetConnectionState(ConnectionStates state) { m_ConnectionState = state; }

    /// Do nothing without a keyboard; the phone's manager sets none.
    void OpenKeyboard();
    void CloseKeyboard();
    void SetVirtualKeyboard(std::unique_ptr<Quorvel::VirtualKeyboard> keyboard);

    UserProfile* User() const { return m_User.get(); }

protected:
    std::unique_ptr<UserProfile> m_User;
    std::unique_ptr<Quorvel::VirtualKeyboard> m_VirtualKeyboard;

private:
    ConnectionStates m_ConnectionState = ConnectionStates::Connected;
};

}  // namespace QBGame
