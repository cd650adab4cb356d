#pragma once

#include "avatar/customization/zr2025/CustomizationSubCategoriesScreen.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Quorvel {}  // namespace Quorvel
namespace QBGame {
class UI_CommonAnimator;
}  // namespace QBGame
namespace Quorvel {

/// The app's sub-category page: validating one slides the right-hand menu in and lets it take touches before the
/// shared page moves on. Main thread only.
class CustomizationSubCategoriesScreenApp : public CustomizationSubCategoriesScreen {
public:
    static void Describe(Engine::TypeBuilder<CustomizationSubCategoriesScreenApp>& type);

    void OnButtonValidate(SubCategoryButton& button) override;

    Engine::Ref<QBGame::UI_CommonAnimator> rightMenuAnimator;
    Engine::Ref<Engine::CanvasGroup> rightCanvasGroup;
};

}  // namespace Quorvel
