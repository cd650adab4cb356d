#pragma once

#include "avatar/customization/zr2025/CustomizationCategoriesScreen.h"

namespace Quorvel {

/// The app's category page: validating a category plays "CategoriesAnim" and drops every button's app border before
/// the shared page moves on. Main thread only.
class CustomizationCategoriesScreenApp : public CustomizationCategoriesScreen {
public:
    static void Describe(Engine::TypeBuilder<CustomizationCategoriesScreenApp>& type);

    void OnButtonValidate(CategoryButton& button) override;
};

}  // namespace Quorvel
