/*
 * Declares the state behind the category list: it turns content categories into buttons and leads
 * on to the sub-categories, the assets or the keyboard. The current choice lives in shared
 * variables, so other states can read it without asking this one; the colours state, for instance,
 * reads its own current sub-category that way. The buttons are held both in a list and through a
 * pool, which belong together and have to be changed together.
 */
#pragma once

#include <memory>
#include <vector>

#include "avatar/customization/zr2024/CategoryButton.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "game/binding/variables/Families.h"
#include "game/pools/zr2024/PrefabPool.h"
#include "game/screens/machine/MSSBehaviour.h"

namespace Quorvel::ZR2024 {

// Forward declarations are enough because this header uses these types only through references and
// shared pointers. Code that calls into one of them has to include its full header.
class AvatarCustomizationQuitAreYouSure;
class AvatarRender;
class CategoryLabel;
class CustomizationAssetsState;
class CustomizationRandomState;
class TitleButton;
class CustomizationKeyboardState;
class CustomizationSubCategoriesState;
struct ProfileSaveData;

/// The category list of the 2024 customisation, built once per loaded avatar from the content's categories that the
/// avatar has something for. Validating a category opens its sub-categories. Main thread only.
class CustomizationCategoriesState : public MSSBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CustomizationCategoriesState>& type);

    /// False, with nothing built, before `InitQv` or without an avatar in render slot 0.
    bool InitCategories(const std::vector<std::shared_ptr<Category>>& categories,
                        std::shared_ptr<ProfileSaveData> profile);
    void RefreshNew(const Category* category);
    /// Not handed to the buttons: their selection sets the current category instead.
    void OnButtonSelected(CategoryButton* button);
    void OnButtonDeselected(CategoryButton* button);
    void OnButtonValidate(CategoryButton* button);
    // `toSelect` is a plain pointer, so passing it transfers no ownership, while the category is
    // shared for the length of the call.
    void ToSubCategories(std::shared_ptr<Category> category, Engine::GameObject* toSelect);
    void ToAssets(Engine::GameObject* toSelect);
    void ToKeyboard();
    void OnNameSelected();
    void OnCurrentCategoryChange();
    void OpenTitlePopUp();
    void TitlePopUp_OnPopUpClosed(bool validate);

    // Gives the live list, not a copy: iterators taken from it do not survive a change to the
    // list.
    const std::vector<Engine::Ref<CategoryButton>>& CategoriesButtons() const { return _categoriesButtons; }

    void InitQv() override;
    void PreStartQv() override;
    void StopQv() override;

    Engine::Ref<AvatarCustomizationQuitAreYouSure> areYouSurePopup;
    Engine::Ref<Engine::Transform> poolReleased;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Transform> categoriesParent;
    Engine::Ref<CategoryButton> categoryTemplate;
    Engine::Ref<CategoryLabel> categoryLabel;
    Engine::Ref<Engine::GameObject> subCategoryContent;
    Engine::Ref<Engine::GameObject> assetsContainer;
    Engine::Ref<Engine::GameObject> colorsAndChromas;
    Engine::Ref<CategoryVariable> currentCategory;
    Engine::Ref<SubCategoryVariable> currentSubCategory;
    // The colours state has flags of the same kind and leaves by setting one of them to true.
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toSubCategories;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toAssets;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toKeyboard;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toCategories;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> isAvatarModified;
    Engine::Ref<CustomizationSubCategoriesState> subCategoriesState;
    Engine::Ref<CustomizationAssetsState> assetsState;
    Engine::Ref<CustomizationRandomState> randomState;
    Engine::Ref<CustomizationKeyboardState> keyboardState;
    Engine::Ref<ButtonDisplay> profileNameButton;
    Engine::Ref<TitleButton> titleButton;

private:
    void SetInteractable(bool interactable);

    Engine::Ref<AvatarRender> _avatarRender;
    // Shared, so the profile stays alive for as long as this state refers to it.
    std::shared_ptr<ProfileSaveData> _currentProfileLoaded;
    std::vector<Engine::Ref<CategoryButton>> _categoriesButtons;
    // This state is the sole owner, so the pool is destroyed along with it.
    std::unique_ptr<PrefabPool<CategoryButton>> _categoryButtonPool;
    Engine::Ref<CategoryButton> _hoveredButton;
    bool _labelLocked = false;
};

}  // namespace Quorvel::ZR2024
