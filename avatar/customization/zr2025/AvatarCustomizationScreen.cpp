#include "avatar/customization/zr2025/AvatarCustomizationScreen.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarCustomizationScreen> c_AvatarCustomizationScreenType(
    "Quorvel.AvatarCustomizationScreen");

}  // namespace

void AvatarCustomizationScreen::Describe(Engine::TypeBuilder<AvatarCustomizationScreen>& /*type*/) {}

}  // namespace Quorvel
