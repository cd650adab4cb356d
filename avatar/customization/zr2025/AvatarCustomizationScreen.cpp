/*
 * Holds what the customization pages share: their type registration and the button hints of an
 * editing page.
 */
#include "avatar/customization/zr2025/AvatarCustomizationScreen.h"

#include "game/screens/ui/UIManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarCustomizationScreen> c_AvatarCustomizationScreenType(
    "Quorvel.AvatarCustomizationScreen");

}  // namespace

void AvatarCustomizationScreen::Describe(Engine::TypeBuilder<AvatarCustomizationScreen>& /*type*/) {}

void AvatarCustomizationScreen::AddEditingHelpers(bool withRandomAndSave) const {
    const Engine::Ref<UIManager> hints = UIManager::Instance(GetEdition());
    if (!hints) {
        return;
    }
    hints->AddLeftHelper(HelperId::Back, ControllerIcon::Back, 0, false);
    hints->AddLeftHelper(HelperId::Navigate, ControllerIcon::Navigate, 1, false);
    hints->AddLeftHelper(HelperId::Validate, ControllerIcon::Validate, 2, false);
    hints->AddLeftHelper(HelperId::RotateAvatar, ControllerIcon::R_Stick, 3, false);
    // The four hints above use positions 0 to 3 on the left. Random continues there at 4, while
    // save starts the right-hand side at 0. Pages without these two controls stop here.
    if (!withRandomAndSave) {
        return;
    }
    hints->AddLeftHelper(HelperId::Random, ControllerIcon::Triangle, 4, true);
    hints->AddRightHelper(HelperId::Save, ControllerIcon::Options, 0, true);
}

}  // namespace Quorvel
