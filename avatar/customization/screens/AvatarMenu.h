#pragma once

#include <cstdint>

#include "avatar/customization/screens/AvatarsScreen.h"
#include "game/screens/pages/GameScreenState.h"

namespace Quorvel {

/// The avatar menu has a single page, so it names no transition.
enum class AvatarMenuTransitionsEnum : std::int32_t {};

/// The game screen whose only page is the avatars screen: its first pre-awake makes that page current. Main thread
/// only.
class AvatarMenu : public GameScreenState<AvatarMenuTransitionsEnum, AvatarMenuStateEnum> {
public:
    static void Describe(Engine::TypeBuilder<AvatarMenu>& type);

    void PreAwake(int callCount) override;
};

}  // namespace Quorvel
