/*
 * Builds and runs the grid of asset buttons for one sub-category. Init must come first, since it
 * makes the pool and the handlers; SetupButtons then clears the old grid, adds a button for each
 * valid id of the matching sub-database and links them for navigation. EquippedSetter,
 * DefaultSetter and the colour flag are gathered while the buttons are added and reset by Clear.
 * When a button reports that it was equipped, the grid updates its own marks and then tells the
 * assets screen.
 */
#include "avatar/customization/zr2025/AssetsContainer.h"

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/catalogue/ICustoWearers.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/zr2025/AvatarCustomization.h"
#include "avatar/customization/zr2025/CustomizationAssetsScreen.h"
#include "engine/core/reflection/Enum.h"
#include "game/navigation/NavigationSetter.h"
#include "game/terms/Term.h"

namespace Quorvel {
namespace {

const Engine::Registered<AssetsContainer> c_AssetsContainerType("Quorvel.AssetsContainer");

}  // namespace

void AssetsContainer::Describe(Engine::TypeBuilder<AssetsContainer>& type) {
    type.Field("poolReleased", &AssetsContainer::poolReleased);
    type.Field("assetsAssembly", &AssetsContainer::assetsAssembly);
    type.Field("customizationSetterPrefab", &AssetsContainer::customizationSetterPrefab);
    type.Field("nbButtonsPerLine", &AssetsContainer::nbButtonsPerLine);
    type.Field("autoScrollAssets", &AssetsContainer::autoScrollAssets);
    type.Field("textAutoScroller", &AssetsContainer::textAutoScroller);
    type.Field("assetsTitle", &AssetsContainer::assetsTitle);
    type.Field("custoTooltip", &AssetsContainer::custoTooltip);
}

void AssetsContainer::Init(CustomizationAssetsScreen& screen) {
    _onDeselected = [this](CustomizationSetter& setter) { OnAssetDeselected(setter); };
    _onEquipped = [this](CustomizationSetter& setter) { OnAssetEquipped(setter); };
    _customizationSetterPool =
        std::make_unique<PrefabPool<CustomizationSetter>>(customizationSetterPrefab, poolReleased);
    _assetsScreen = &screen;
}

void AssetsContainer::Show(bool show) {
    GetGameObject()->SetActive(show);
}

void AssetsContainer::SetupButtons(const std::shared_ptr<Category>& category,
                                   const std::shared_ptr<SubCategory>& subCategory) {
    _currentCategory = category;
    _currentSubCategory = subCategory;
    // Gives the old buttons back before any new one is taken, so the two sets never mix in
    // Setters.
    Clear();
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    // Accessories and blendshapes are the two kinds this grid can build. For another kind, or with
    // no sub-category or catalogue, the database stays null and the grid ends up empty.
    const bool buildable = subCategory && (subCategory->custoType == CustomizationAsset::Type::Accessory ||
                                           subCategory->custoType == CustomizationAsset::Type::Blendshape);
    ICustoAssetsSubDatabase* database =
        catalogue && buildable ? catalogue->GetSubDatabase(subCategory->custoType, subCategory->index) : nullptr;
    if (database != nullptr && _customizationSetterPool) {
        if (assetsTitle) {
            const std::string categoryId = category ? category->Id : std::string();
            // Category "Head" and sub-category "Hats" give the key
            // "AvatarCustomization/Head/Hats".
            assetsTitle->SetText(Term("AvatarCustomization/" + categoryId + "/" + subCategory->Id).Localized());
        }
        for (int index = 0; index < database->Count(); ++index) {
            const std::int32_t id = database->GetCustoID(index);
            // Invalid ids are left out but the index still counts them: with four entries and the
            // second invalid, the buttons carry indices 0, 2 and 3 and lie at 0, 1 and 2 in
            // Setters. An index must not be used to look up a button there.
            if (!CustomizationAsset::IsValid(id)) {
                continue;
            }
            const Engine::Ref<CustomizationSetter> setter = _customizationSetterPool->Get();
            // The same index that chose the sub-database is read as an accessory or a blendshape
            // type, depending on the kind. It is set before AddSetter, which initialises the
            // setter.
            if (subCategory->custoType == CustomizationAsset::Type::Accessory) {
                setter->accessoryType = static_cast<AccessoryType>(subCategory->index);
            } else {
                setter->blendshapeType = static_cast<BlendshapeType>(subCategory->index);
            }
            AddSetter(index, subCategory->custoType, id, *database, setter);
        }
    }
    NavigationSetter::SetGridNavigation(Setters, nbButtonsPerLine, false, true, true, true, true);
    // AddSetter made the first button the default; the worn item takes its place if the grid has
    // one.
    if (EquippedSetter) {
        DefaultSetter = EquippedSetter;
    }
}

void AssetsContainer::AddSetter(int index, CustomizationAsset::Type kind, std::int32_t id,
                                ICustoAssetsSubDatabase& subDatabase, const Engine::Ref<CustomizationSetter>& setter) {
    setter->NumberOfButtonsPerLine = nbButtonsPerLine;
    setter->autoScroll = autoScrollAssets;
    setter->OnSelected = _onSelected;
    // Assigned and not added, so a setter that comes back from the pool does not gather handlers.
    setter->OnDeselected = _onDeselected;
    setter->OnEquipped = _onEquipped;
    setter->Init(index, custoTooltip, kind, id, subDatabase, assetsAssembly.Get());
    if (!DefaultSetter) {
        DefaultSetter = setter;
    }
    // If several setters report being equipped, the last one stays in EquippedSetter, and the
    // delayed clicks of the others fail their check.
    if (setter->IsEquipped()) {
        EquippedSetter = setter;
        // The grid may be hidden while it is built; the customisation screen runs while it is shown.
        Engine::Behaviour* host = AvatarCustomization::Instance();
        if (host == nullptr) {
            host = this;
        }
        // The click waits a frame, so SetupButtons has finished the navigation and the default
        // button by then.
        host->StartRoutine(ClickNextFrame(this, setter));
    }
    if (setter->HasColors()) {
        // One asset with colours is enough; the flag stays set until the grid is cleared.
        _anyAssetHasColors = true;
    }
    Setters.push_back(setter);
}

// Both parameters are taken by value, so the coroutine keeps its own copies across the wait;
// references could be dangling when it resumes.
Engine::Routine AssetsContainer::ClickNextFrame(Engine::Ref<AssetsContainer> grid,
                                                Engine::Ref<CustomizationSetter> setter) {
    co_await Engine::NextFrame();
    // Only if the grid was not rebuilt in between and the setter still stands for the worn item.
    if (grid && setter && setter == grid->EquippedSetter && setter->button) {
        setter->button->OnClick.Raise();
    }
}

void AssetsContainer::Clear() {
    // Has to run first: it walks Setters and reads their ids, so the list must still be full and
    // the setters not yet back in the pool.
    ReleaseCustos();
    Setters.clear();
    DefaultSetter = nullptr;
    EquippedSetter = nullptr;
    _anyAssetHasColors = false;
    if (_customizationSetterPool) {
        _customizationSetterPool->ReleaseAll();
    }
}

void AssetsContainer::ReleaseCustos() {
    _anyAssetHasColors = false;
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    const AvatarCustomization* screen = AvatarCustomization::Instance();
    const auto avatar = screen ? screen->GetPlayerAvatarController() : nullptr;
    for (const Engine::Ref<CustomizationSetter>& setter : Setters) {
        // A setter that has not loaded is skipped, so neither its icon nor its asset is released
        // here.
        if (!setter || !setter->IsLoaded()) {
            continue;
        }
        if (setter->Customization()) {
            // The icon goes for every loaded button, even the worn one, since it is the grid that
            // shows it.
            setter->Customization()->ReleaseCustoIcon();
        }
        const bool worn = avatar && avatar->IsEquipped(setter->CustoID(), setter->CustoType(), setter->Type());
        // The asset itself is kept if either the button or the avatar says it is in use. The
        // avatar is asked too because the button's mark alone may not tell; without a
        // customisation screen the mark decides.
        if (catalogue && !setter->IsEquipped() && !worn) {
            catalogue->ReleaseCustoByID(setter->CustoID(), false);
        }
    }
}

void AssetsContainer::RefreshNew() {
    if (EquippedSetter) {
        EquippedSetter->RefreshNew();
    }
}

void AssetsContainer::RefreshIncompatibles() {
    for (const Engine::Ref<CustomizationSetter>& setter : Setters) {
        if (setter) {
            setter->RefreshIncompatible();
        }
    }
}

void AssetsContainer::RefreshActiveSettersAnimators() {
    // Before Init there is no pool, and nothing to refresh.
    if (!_customizationSetterPool) {
        return;
    }
    for (const Engine::Ref<CustomizationSetter>& setter : _customizationSetterPool->ActiveElements()) {
        if (setter) {
            setter->RefreshAnimator();
        }
    }
}

void AssetsContainer::OnAssetDeselected(CustomizationSetter& setter) {
    HoveredSetter = nullptr;
    if (_assetsScreen) {
        _assetsScreen->OnAssetDeselected(setter);
    }
}

void AssetsContainer::OnAssetEquipped(CustomizationSetter& setter) {
    // Set before the screen is told, so the screen finds the new state. The loop then marks this
    // button and unmarks the rest, which leaves a single equipped one in the grid.
    EquippedSetter = &setter;
    for (const Engine::Ref<CustomizationSetter>& other : Setters) {
        if (other) {
            other->SetIsEquipped(other.Get() == &setter);
        }
    }
    if (!_assetsScreen) {
        return;
    }
    _assetsScreen->OnAssetEquipped(setter);
    _assetsScreen->SetOnAssetEquippedAnims(Engine::EnumName(setter.accessoryType));
}

}  // namespace Quorvel
