/*
 * Registers two ZR2024 interface sound types whose descriptions are empty, so soundMap is not
 * exposed as a field through Describe.
 */
#include "game/sound/scene/zr2024/UISoundPlayer.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<UISoundPlayer> c_UISoundPlayerType("ZR2024.UISoundPlayer");
const Engine::Registered<UISoundUtils> c_UISoundUtilsType("ZR2024.UISoundUtils");

}  // namespace

void UISoundPlayer::Describe(Engine::TypeBuilder<UISoundPlayer>& /*type*/) {}

void UISoundUtils::Describe(Engine::TypeBuilder<UISoundUtils>& /*type*/) {}

}  // namespace Quorvel::ZR2024
