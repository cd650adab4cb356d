/*
 * Puts the app's visual changes in front of the shared handling of a category press: first the
 * animation, then the borders, then the category change, and last the base handler.
 */
#include "avatar/customization/screens/CustomizationCategoriesScreenApp.h"

#include "app/toolkit/animation/AnimActivator.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/scene/Finder.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustomizationCategoriesScreenApp> c_CustomizationCategoriesScreenAppType(
    "ZR2025.Quorvel.CustomizationCategoriesScreenApp");

}  // namespace

void CustomizationCategoriesScreenApp::Describe(Engine::TypeBuilder<CustomizationCategoriesScreenApp>& /*type*/) {}

void CustomizationCategoriesScreenApp::OnButtonValidate(CategoryButton& button) {
    if (canvasGroup) {
        QBGame::AnimActivator::PlayAnimations(canvasGroup->GetGameObject(), "CategoriesAnim", false);
    }
    // Goes through every button, the pressed one included, since any of them may be showing its
    // border. Empty entries and buttons without the border child are passed over, so a missing one
    // does not stop the rest.
    for (const Engine::Ref<CategoryButton>& categoryButton : CategoriesButtons()) {
        if (!categoryButton) {
            continue;
        }
        const Engine::Ref<Engine::Transform> border =
            categoryButton->GetTransform()->Find("Content/Background/BorderApp");
        if (border) {
            border->GetGameObject()->SetActive(false);
        }
    }
    OnCurrentCategoryChange();
    CustomizationCategoriesScreen::OnButtonValidate(button);
}

}  // namespace Quorvel
