#pragma once

#include "app/services/zr2024/ServicesManager.h"

namespace ZR2024::QBGame {

/// The 2024 line's phone root: it makes the phone's user when it is made and again at each InitQv. Main thread only.
class ServicesManagerMobile : public ServicesManager {
public:
    ServicesManagerMobile();

    void InitQv() override;
};

}  // namespace ZR2024::QBGame
