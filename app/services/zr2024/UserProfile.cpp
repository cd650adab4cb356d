/*
 * Answers status questions from the services root's current user, and runs the ping that refreshes
 * one user's internet status. The events live in process state instead of on a user, so
 * subscriptions outlast a change of user.
 */
#include "app/services/zr2024/UserProfile.h"

#include "app/services/PingCheck.h"
#include "app/services/zr2024/ServicesManager.h"
#include "engine/core/object/ProcessState.h"
#include "online/constants/zr2024/GameConstants.h"

namespace ZR2024::QBGame {
namespace {

struct UserEvents2024 {
    Engine::Event<bool> pad;
    Engine::Event<bool> internet;
    Engine::Event<> signIn;
    Engine::Event<> system;
};

UserEvents2024& Events2024() {
    return Engine::ProcessState<UserEvents2024>();
}

// False without a user. The flag is tested as a bit: status 5 (SignedIn and LatestPatchExists)
// gives true for 4 and false for 2.
bool CurrentUserHas(unsigned flag) {
    const UserProfile* user = ServicesManager::Instance().User();
    return user != nullptr && (user->SignInStatus() & flag) != 0;
}

}  // namespace

Engine::Event<bool>& UserProfile::OnPadEvent() {
    return Events2024().pad;
}

Engine::Event<bool>& UserProfile::OnInternetStatusEvent() {
    return Events2024().internet;
}

Engine::Event<>& UserProfile::OnSignInStatusEvent() {
    return Events2024().signIn;
}

Engine::Event<>& UserProfile::OnSystemStateEvent() {
    return Events2024().system;
}

bool UserProfile::InternetOk() {
    const UserProfile* user = ServicesManager::Instance().User();
    return user != nullptr && user->InternetStatus() == INTERNETSTATUS::Connected;
}

bool UserProfile::IsSignedIn() {
    return CurrentUserHas(SignedIn);
}

bool UserProfile::IsAgeRestricted() {
    return CurrentUserHas(AgeRestricted);
}

bool UserProfile::HasLatestPatch() {
    return CurrentUserHas(LatestPatchExists);
}

bool UserProfile::AreOnlineFeaturesUnavailable() {
    return CurrentUserHas(OnlineFeaturesUnavailable);
}

Engine::Routine UserProfile::CheckInternetAccessByPing() {
    // Held by the routine itself, so it can still be read after the await even if this user was
    // destroyed meanwhile; no member may be touched before that check.
    const std::shared_ptr<Engine::Lifetime> lifetime = GetLifetime();
    bool connected = false;
    co_await ::QBGame::PingForInternet(GameConstants::Get().PING_ADRESS, &connected);
    if (!lifetime->alive) {
        co_return;
    }
    // Stored before the event is raised, so that a handler asking this user for its status sees
    // the new outcome.
    m_InternetStatus = connected ? INTERNETSTATUS::Connected : INTERNETSTATUS::Disconnected;
    OnInternetStatusEventBase(connected);
}

}  // namespace ZR2024::QBGame
