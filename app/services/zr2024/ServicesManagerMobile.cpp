#include "app/services/zr2024/ServicesManagerMobile.h"

#include "app/services/zr2024/UserProfileMobile.h"

namespace ZR2024::QBGame {

ServicesManagerMobile::ServicesManagerMobile() {
    // Not through the virtual InitQv: a constructor would reach this class's version only.
    m_User = std::make_unique<UserProfileMobile>();
    ServicesManager::InitQv();
}

void ServicesManagerMobile::InitQv() {
    m_User = std::make_unique<UserProfileMobile>();
    ServicesManager::InitQv();
}

}  // namespace ZR2024::QBGame
