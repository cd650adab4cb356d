/*
 * Fills the customisation item grid from a prefab pool and tracks which button is the worn one. On
 * entry the old buttons are released and new ones are built from the current sub-category and the
 * avatar render at index 0 of the manager. The buttons report back through events until
 * `ClearButtons` unsubscribes them. `InitQv` creates the pool, so it has to run before a build can
 * produce anything. Moving to another page is done by setting a boolean variable to true, and the
 * worn button decides the first focus and whether the colours entry shows.
 */
#include "avatar/customization/zr2024/CustomizationAssetsState.h"

#include "avatar/customization/parts/zr2024/AvatarCustomizationSFX.h"
#include "avatar/customization/zr2024/CustomizationColorsState.h"
#include "avatar/customization/zr2024/CustomizationRandomState.h"
#include "avatar/customization/zr2024/CustomizationSubCategoriesState.h"
#include "avatar/customization/zr2024/SubCategory.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/personalization/zr2024/Accessory.h"
#include "avatar/personalization/zr2024/AvatarSkin.h"
#include "avatar/personalization/zr2024/PersonalizableAnimation.h"
#include "avatar/personalization/zr2024/PersonalizationIconDatabase.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/content/terms/Terms.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/navigation/zr2024/NavigationSetter.h"
#include "game/scroll/AutoScrollRect.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<CustomizationAssetsState> c_CustomizationAssetsStateType(
    "ZR2024.Quorvel.CustomizationAssetsState");

}  // namespace

void CustomizationAssetsState::Describe(Engine::TypeBuilder<CustomizationAssetsState>& type) {
    type.Field("poolReleased", &CustomizationAssetsState::poolReleased);
    type.Field("toCategories", &CustomizationAssetsState::toCategories);
    type.Field("toSubCategories", &CustomizationAssetsState::toSubCategories);
    type.Field("toColors", &CustomizationAssetsState::toColors);
    type.Field("toAssets", &CustomizationAssetsState::toAssets);
    type.Field("subCategoriesState", &CustomizationAssetsState::subCategoriesState);
    type.Field("colorsState", &CustomizationAssetsState::colorsState);
    type.Field("randomState", &CustomizationAssetsState::randomState);
    type.Field("currentCategory", &CustomizationAssetsState::currentCategory);
    type.Field("currentSubCategory", &CustomizationAssetsState::currentSubCategory);
    type.Field("avatarGuide", &CustomizationAssetsState::avatarGuide);
    type.Field("CategoryColorBright", &CustomizationAssetsState::CategoryColorBright);
    type.Field("CategoryColorDark", &CustomizationAssetsState::CategoryColorDark);
    type.Field("canvasGroup", &CustomizationAssetsState::canvasGroup);
    type.Field("assetsContainer", &CustomizationAssetsState::assetsContainer);
    type.Field("assetsAssembly", &CustomizationAssetsState::assetsAssembly);
    type.Field("assetTemplate", &CustomizationAssetsState::assetTemplate);
    type.Field("nbButtonsPerLine", &CustomizationAssetsState::nbButtonsPerLine);
    type.Field("autoScrollAssets", &CustomizationAssetsState::autoScrollAssets);
    type.Field("assetsTitle", &CustomizationAssetsState::assetsTitle);
    type.Field("colorsHelper", &CustomizationAssetsState::colorsHelper);
    type.Field("newColors", &CustomizationAssetsState::newColors);
    type.Field("colorsEntry", &CustomizationAssetsState::colorsEntry);
    type.Field("subCategoryIcon", &CustomizationAssetsState::subCategoryIcon);
    type.Field("iconDatabase", &CustomizationAssetsState::iconDatabase);
    // Methods bound by name can be reached from a layout, as `OpenColors` is by the colours
    // button, so changing one of these strings breaks the calls that use it.
    type.Method("GoBack", &CustomizationAssetsState::GoBack);
    type.Method("OnScrollEnded", &CustomizationAssetsState::OnScrollEnded);
    type.Method("OpenColors", &CustomizationAssetsState::OpenColors);
}

void CustomizationAssetsState::InitQv() {
    MSSBehaviour::InitQv();
    _personalizationSetterPool = std::make_unique<PrefabPool<PersonalizationSetter>>(assetTemplate, poolReleased);
    if (autoScrollAssets) {
        autoScrollAssets->StartQv();
    }
    // The grid is still empty here; `PreStartQv` turns input on once it has been filled.
    SetInteractable(false);
}

void CustomizationAssetsState::PreStartQv() {
    MSSBehaviour::PreStartQv();
    if (assetsContainer) {
        assetsContainer->SetActive(true);
    }
    // Lowers the request for this page on entry, so that the next request is again a change from
    // false to true.
    if (toAssets) {
        toAssets->SetValue(false);
    }
    // The rebuild comes before input is enabled, so the user can't act on buttons that
    // `ClearButtons` is handing back to the pool.
    InitAssets();
    SetInteractable(true);
}

void CustomizationAssetsState::StopQv() {
    SetInteractable(false);
    MSSBehaviour::StopQv();
}

void CustomizationAssetsState::ClearButtons() {
    // Both references go first: the pool may hand the same objects out again for other items, and
    // a stale worn button or focus target would then point at the wrong one.
    _equippedSetter = nullptr;
    firstSelected = nullptr;
    for (const Engine::Ref<PersonalizationSetter>& setter : m_AssetsButtons) {
        if (setter) {
            // Pooled setters are reused, so a subscription left in place would be carried into the
            // next build. `OnEquipped` is unsubscribed for all kinds alike, including animation
            // and skin setters, which never subscribed to it.
            setter->OnDeselected.Unsubscribe(this, &CustomizationAssetsState::OnAssetDeselected);
            setter->OnEquipped.Unsubscribe(this, &CustomizationAssetsState::OnAssetEquipped);
        }
    }
    m_AssetsButtons.clear();
    if (_personalizationSetterPool) {
        _personalizationSetterPool->ReleaseAll();
    }
}

// Takes a setter from the pool and fills in what all kinds share. The pool and the current
// sub-category must exist, which `InitAssets` checks before its first call. The result isn't ready
// yet: the caller adds the fields of its kind and then runs `finish`, which calls `Init`.
Engine::Ref<PersonalizationSetter> CustomizationAssetsState::AddSetter(int value, const std::string& name) {
    const std::shared_ptr<SubCategory> subCategory = SubCategoryVariable::Read(currentSubCategory.Get());
    Engine::Ref<PersonalizationSetter> setter = _personalizationSetterPool->Get();
    setter->GetGameObject()->SetName("AssetButton" + name);
    setter->personalizationType = subCategory->personalizationType;
    setter->value = value;
    setter->iconDatabase = iconDatabase;
    setter->autoScroll = autoScrollAssets;
    setter->OnDeselected.Subscribe(this, &CustomizationAssetsState::OnAssetDeselected);
    return setter;
}

// Also called by `CustomizationCategoriesState` to show a lone sub-category without going through
// this page's entry. The old buttons are cleared before anything is checked, so a missing avatar,
// sub-category or pool leaves an empty grid, while title, icon and colours keep their previous
// values.
void CustomizationAssetsState::InitAssets() {
    ClearButtons();
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    _avatarRender = manager != nullptr ? manager->GetAvatarRender(0) : nullptr;
    const std::shared_ptr<SubCategory> subCategory = SubCategoryVariable::Read(currentSubCategory.Get());
    if (!_avatarRender || !subCategory || !_personalizationSetterPool) {
        return;
    }
    // The category is optional: without it the grid still fills, the two link colours stay as they
    // were, and a skin page falls back to the sub-category's icon.
    const std::shared_ptr<Category> category = CategoryVariable::Read(currentCategory.Get());
    const std::string categoryId = category ? category->Id : std::string();
    std::string title;
    // Each setter keeps its item's position in the full list, also when items before it are skipped.
    auto finish = [&](const Engine::Ref<PersonalizationSetter>& setter, bool equippedHandler) {
        // Accessories and blend shapes pass true, animations and skins pass false. For the latter
        // two, the worn button found during the build isn't updated by this event.
        if (equippedHandler) {
            setter->OnEquipped.Subscribe(this, &CustomizationAssetsState::OnAssetEquipped);
        }
        setter->Init(assetsAssembly.Get());
        // Asked after `Init`, once the setter has all its fields. If several setters say they are
        // equipped, the last one is kept.
        if (setter->IsEquipped()) {
            _equippedSetter = setter;
        }
        m_AssetsButtons.push_back(setter);
    };
    switch (subCategory->personalizationType) {
        case PersonalizationType::Accessory: {
            // The term key is built from both identifiers: category "Head" with sub-category
            // "Hats" looks up "AvatarCustomization/Head/Hats". Animations and skins use one fixed
            // key each.
            title = Engine::Terms::Translate("AvatarCustomization/" + categoryId + "/" + subCategory->Id);
            const auto* items = subCategory->GetAccessories(*_avatarRender);
            for (std::size_t i = 0; items != nullptr && i < items->size(); ++i) {
                const auto accessory = (*items)[i] ? (*items)[i]->Value() : nullptr;
                if (!accessory || !accessory->IsValid()) {
                    continue;
                }
                auto setter = AddSetter(static_cast<int>(i), accessory->PersonalizationID);
                // The sub-category's `index` holds the enum value of its kind, so the same integer
                // becomes an `AccessoryType` here and a `PersonalizableAnimationType` or
                // `BlendshapeType` in the other cases.
                setter->AccessoryType = static_cast<AccessoryType>(subCategory->index);
                setter->ToColors = toColors;
                finish(setter, true);
            }
            break;
        }
        case PersonalizationType::Animation: {
            title = Engine::Terms::Translate("AvatarCustomization/Animations");
            const auto* items = subCategory->GetAnimations(*_avatarRender);
            for (std::size_t i = 0; items != nullptr && i < items->size(); ++i) {
                const auto animation = (*items)[i] ? (*items)[i]->Value() : nullptr;
                if (!animation || !animation->IsValid()) {
                    continue;
                }
                auto setter = AddSetter(static_cast<int>(i), animation->PersonalizationID);
                setter->AnimationType = static_cast<PersonalizableAnimationType>(subCategory->index);
                finish(setter, false);
            }
            break;
        }
        case PersonalizationType::Blendshape: {
            title = Engine::Terms::Translate("AvatarCustomization/" + categoryId + "/" + subCategory->Id);
            const auto* items = subCategory->GetBlendshapes(*_avatarRender);
            for (std::size_t i = 0; items != nullptr && i < items->size(); ++i) {
                // Unlike the other kinds, a null blend shape entry isn't skipped. It gets a button
                // named just "AssetButton", so the buttons match the list one to one.
                const std::string name = (*items)[i] ? (*items)[i]->name : std::string();
                auto setter = AddSetter(static_cast<int>(i), name);
                setter->BlendshapeType = static_cast<BlendshapeType>(subCategory->index);
                finish(setter, true);
            }
            break;
        }
        case PersonalizationType::Skin: {
            title = Engine::Terms::Translate("AvatarCustomization/Skins");
            const auto& skins = _avatarRender->avatarSkins;
            for (std::size_t i = 0; skins && i < skins->Items().size(); ++i) {
                const auto skin = skins->Items()[i] ? skins->Items()[i]->Value() : nullptr;
                if (!skin || !skin->IsValid()) {
                    continue;
                }
                finish(AddSetter(static_cast<int>(i), skin->PersonalizationID), false);
            }
            break;
        }
        default:
            break;
    }
    if (assetsTitle) {
        assetsTitle->SetText(title);
    }
    if (subCategoryIcon) {
        // The skin sub-category that `CustomizationCategoriesState::ToSubCategories` makes is
        // given an identifier but no icon, hence the category's icon for skins.
        const bool skins = subCategory->personalizationType == PersonalizationType::Skin;
        subCategoryIcon->SetSprite(skins && category ? category->IconButton : subCategory->icon);
    }
    if (category) {
        CategoryColorBright.SetValue(category->ColorBright);
        CategoryColorDark.SetValue(category->ColorDark);
    }
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    for (const Engine::Ref<PersonalizationSetter>& setter : m_AssetsButtons) {
        objects.push_back(setter->GetGameObject());
    }
    // Navigation is set once the grid is complete, because it takes the whole list of buttons
    // together with the row width.
    NavigationSetter::SetGridNavigation(objects, nbButtonsPerLine, false, true, true, false, true);
    // Focus goes to the worn item, else to the first button. With no buttons it stays null, as
    // `ClearButtons` left it.
    if (_equippedSetter) {
        firstSelected = _equippedSetter->GetGameObject();
    } else if (!m_AssetsButtons.empty()) {
        firstSelected = m_AssetsButtons.front()->GetGameObject();
    }
    ShowColorButton();
}

void CustomizationAssetsState::RefreshNew() {
    if (_equippedSetter) {
        _equippedSetter->RefreshNew();
    }
    if (subCategoriesState) {
        // The raw pointer comes from a temporary `shared_ptr` that lives until the end of this
        // statement, which covers the call. It is null when no sub-category is set.
        subCategoriesState->RefreshNew(SubCategoryVariable::Read(currentSubCategory.Get()).get());
    }
}

// `list` is borrowed: the caller has to keep its owner alive during the call, as `OpenColors` does
// with its local `shared_ptr`. A null accessory still opens the page but leaves the colours state
// untouched.
void CustomizationAssetsState::ToColors(std::shared_ptr<Accessory> accessory, const AccessoriesList* list,
                                        Engine::GameObject* toSelect) {
    if (toColors) {
        toColors->SetValue(true);
    }
    firstSelected = toSelect;
    if (accessory && colorsState) {
        colorsState->SetupColors(std::move(accessory), list);
        colorsState->SetInitColorsOnPreStart(true);
    }
}

// Does nothing unless the worn item is an accessory that can still be found in its list.
void CustomizationAssetsState::OpenColors() {
    const std::shared_ptr<SubCategory> subCategory = SubCategoryVariable::Read(currentSubCategory.Get());
    if (!_equippedSetter || !_avatarRender || !subCategory ||
        subCategory->personalizationType != PersonalizationType::Accessory) {
        return;
    }
    const std::shared_ptr<AccessoriesList> list = subCategory->GetAccessoriesList(*_avatarRender);
    // `value` is an index in the full list, not a place in the grid: if item 1 of items 0, 1 and 2
    // was skipped, the second button has value 2. The list is fetched anew rather than kept from
    // the build, so range and null entry are checked again before use.
    const int value = _equippedSetter->value;
    if (!list || value < 0 || value >= static_cast<int>(list->personalizations.size()) ||
        !list->personalizations[static_cast<std::size_t>(value)]) {
        return;
    }
    ToColors(list->personalizations[static_cast<std::size_t>(value)]->Value(), list.get(), nullptr);
}

// Reads `_equippedSetter`, so it has to run after that changes; `InitAssets` and `OnAssetEquipped`
// both call it last.
void CustomizationAssetsState::ShowColorButton() {
    if (colorsEntry) {
        colorsEntry->SetActive(_equippedSetter && !_equippedSetter->IsLocked && _equippedSetter->HasColors &&
                               _equippedSetter->personalizationType == PersonalizationType::Accessory);
    }
}

void CustomizationAssetsState::RefreshActiveSettersAnimators() {
    if (!_personalizationSetterPool) {
        return;
    }
    for (const Engine::Ref<PersonalizationSetter>& setter : _personalizationSetterPool->ActiveElements()) {
        if (setter) {
            setter->RefreshAnimator();
        }
    }
}

void CustomizationAssetsState::GoBack() {
    if (AvatarCustomizationSFX* sounds = AvatarCustomizationSFX::Instance()) {
        sounds->BackAssets();
    }
    const std::shared_ptr<Category> category = CategoryVariable::Read(currentCategory.Get());
    // The count decides which page to return to: 1 leads to the categories, while 3 leads to the
    // sub-categories. A missing category is treated like a count other than 1.
    if (category && category->GetSubCatCount() == 1) {
        toCategories->SetValue(true);
    } else {
        toSubCategories->SetValue(true);
    }
}

void CustomizationAssetsState::OnScrollEnded() {
    if (_hoveredAsset) {
        _hoveredAsset->OnScrollEnded();
    }
}

void CustomizationAssetsState::OnAssetSelected(PersonalizationSetter* setter) {
    _hoveredAsset = setter;
    if (newColors && setter != nullptr && setter->HasNewChromas) {
        newColors->SetActive(true);
    }
}

void CustomizationAssetsState::OnAssetDeselected(PersonalizationSetter* setter) {
    // The sub-category badge is refreshed just for a setter marked `WasNew`, so passing over other
    // items doesn't cause a recount.
    if (setter != nullptr && setter->WasNew && subCategoriesState) {
        subCategoriesState->RefreshNew(SubCategoryVariable::Read(currentSubCategory.Get()).get());
    }
    _hoveredAsset = nullptr;
}

void CustomizationAssetsState::OnAssetEquipped(PersonalizationSetter* setter) {
    _equippedSetter = setter;
    if (setter != nullptr && setter->personalizationType == PersonalizationType::Blendshape) {
        // Wearing a blend shape drops the remembered focus target. For the other kinds the target
        // from the last build stays.
        firstSelected = nullptr;
    }
    ShowColorButton();
}

void CustomizationAssetsState::SetInteractable(bool interactable) {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}

}  // namespace Quorvel::ZR2024
