#include "app/services/ServicesManagerMobile.h"

#include <stdexcept>

#include "app/services/UserProfileMobile.h"

namespace QBGame {

ServicesManagerMobile::ServicesManagerMobile() {
    // Not through the virtual InitQv: a constructor would reach this class's version only.
    m_User = std::make_unique<UserProfileMobile>();
    ServicesManager::InitQv();
}

void ServicesManagerMobile::InitQv() {
    m_User = std::make_unique<UserProfileMobile>();
    ServicesManager::InitQv();
}

void ServicesManagerMobile::UpdateQv() {
    ServicesManager::UpdateQv();
}

void ServicesManagerMobile::GameUpdateExists(std::function<void(ServicesErrors)> /*result*/, bool /*force*/) {
    throw std::logic_error("ServicesManagerMobile.GameUpdateExists() is not implemented");
}

void ServicesManagerMobile::CheckInternetConnection(std::function<void(ConnectionStates)> result, bool /*force*/) {
    // The phone checks nothing here: it answers with the state that it holds.
    if (result) {
        result(ConnectionState());
    }
}

}  // namespace QBGame
