#pragma once

#include "avatar/customization/zr2024/CustomizationSubCategoriesState.h"

namespace QBGame {
class UI_CommonAnimator;
}  // namespace QBGame

namespace Quorvel::ZR2024 {

/// The app's 2024 sub-category list: it lists afresh at each entry, plays "CategoriesAnim", and slides the
/// right-hand menu in when it is left for the items or the colours. Main thread only.
class CustomizationSubCategoriesAppState : public CustomizationSubCategoriesState {
public:
    static void Describe(Engine::TypeBuilder<CustomizationSubCategoriesAppState>& type);

    void PreStartQv() override;
    void StopQv() override;

    Engine::Ref<QBGame::UI_CommonAnimator> rightMenuAnimator;
};

}  // namespace Quorvel::ZR2024
