#pragma once

#include <memory>
#include <string>

#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/parts/ColorsContainer.h"
#include "avatar/customization/zr2025/AvatarCustomization.h"
#include "avatar/customization/zr2025/ConfirmQuitScreen.h"
#include "avatar/customization/zr2025/CustomizationAssetsScreen.h"
#include "avatar/customization/zr2025/CustomizationCategoriesScreen.h"
#include "avatar/customization/zr2025/CustomizationColorsScreen.h"
#include "avatar/customization/zr2025/CustomizationRandomScreen.h"
#include "avatar/customization/zr2025/CustomizationSubCategoriesScreen.h"
#include "avatar/model/AvatarSavedData.h"
#include "tests/avatar/manager/ManagerFixture.h"

namespace Quorvel {

/// A 2025 customisation screen built in code over the avatar manager's customisation slot, with the category list
/// (hats and glasses), the sub-category list, the grid, the colours page of the class under test, the random page
/// and the quit question. The look of avatar 0 wears a cap, which has two palettes and a chroma.
class CustomizationPagesFixture : public ManagerFixture {
protected:
    void SetUp() override;

    /// Builds the screen; `colorsPage` is the registered name of the colours page's class.
    void BuildScreen(const std::string& colorsPage);
    /// Validates the category and the hat sub-category, as the buttons' clicks do.
    void OpenHats();
    void Go(AvatarCustomizationState page, AvatarCustomizationTransition move);
    /// Every id and colour of the controller's model, to compare two looks.
    std::string LookOf(const AvatarModel& model) const;

    std::shared_ptr<AvatarSavedData> m_Look;
    std::shared_ptr<PlayerAvatarController> m_Avatar;
    std::shared_ptr<Accessory> m_Cap;
    Engine::Ref<AvatarCustomization> m_Screen;
    Engine::Ref<CustomizationCategoriesScreen> m_Categories;
    Engine::Ref<CustomizationSubCategoriesScreen> m_SubCategories;
    Engine::Ref<CustomizationAssetsScreen> m_Assets;
    Engine::Ref<CustomizationColorsScreen> m_Colors;
    Engine::Ref<CustomizationRandomScreen> m_Random;
    Engine::Ref<ConfirmQuitScreen> m_Quit;
    Engine::Ref<ColorsContainer> m_MainRow;
    Engine::Ref<ColorsContainer> m_SecondaryRow;
};

}  // namespace Quorvel
