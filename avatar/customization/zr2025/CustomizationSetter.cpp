/*
 * Drives one asset button of the customisation grid: it loads the asset, shows its state, previews
 * it on the avatar and commits it on a click. Init binds the button to an id and starts the load;
 * the answer arrives in OnLoaded, which fills the text, icon and animator and previews the asset
 * if the button is already selected. Buttons are pooled, so a late answer is matched against the
 * current id before it is used. Preview and Apply both go through the avatar controller, but only
 * Apply records the choice and marks the edit modified.
 */
#include "avatar/customization/zr2025/CustomizationSetter.h"

#include <stdexcept>

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/catalogue/ICustoAssetsSubDatabase.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/zr2025/AvatarCustomization.h"
#include "avatar/customization/zr2025/ICustoTooltip.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "engine/core/log/Log.h"
#include "engine/ui/events/EventSystem.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustomizationSetter> c_CustomizationSetterType("Quorvel.CustomizationSetter");

constexpr const char* c_Normal = "Normal";
constexpr const char* c_TitleButtonPrefix = "AssetButtonTT";

std::shared_ptr<PlayerAvatarController> CustomizedAvatar() {
    const AvatarCustomization* screen = AvatarCustomization::Instance();
    return screen != nullptr ? screen->GetPlayerAvatarController() : nullptr;
}

}  // namespace

// The names are hashed once and shared by all buttons. They have to match the parameters of the
// animator; the last is a trigger, the other four are bools.
const int CustomizationSetter::IsEquippedHash = Engine::Animator::StringToHash("IsEquipped");
const int CustomizationSetter::IsLockHash = Engine::Animator::StringToHash("IsLock");
const int CustomizationSetter::IsNewHash = Engine::Animator::StringToHash("IsNew");
const int CustomizationSetter::IsIncompatibleHash = Engine::Animator::StringToHash("IsIncompatible");
const int CustomizationSetter::SelectedTriggered = Engine::Animator::StringToHash("Selected");

void CustomizationSetter::Describe(Engine::TypeBuilder<CustomizationSetter>& type) {
    type.Field("AccessoryType", &CustomizationSetter::accessoryType);
    type.Field("BlendshapeType", &CustomizationSetter::blendshapeType);
    type.Field("animator", &CustomizationSetter::animator);
    type.Field("button", &CustomizationSetter::button);
    type.Field("text", &CustomizationSetter::text);
    type.Field("tooltipTarget", &CustomizationSetter::tooltipTarget);
    type.Field("defaultIcon", &CustomizationSetter::defaultIcon);
    type.Field("iconImage", &CustomizationSetter::iconImage);
    type.Field("icons", &CustomizationSetter::icons);
    type.Field("zrmaIcon", &CustomizationSetter::zrmaIcon);
    type.Field("border", &CustomizationSetter::border);
    type.Field("modifyTopScrollPadding", &CustomizationSetter::modifyTopScrollPadding);
    type.Field("topScrollPaddingWithPopup", &CustomizationSetter::topScrollPaddingWithPopup);
    type.Field("topScrollPaddingWithoutPopup", &CustomizationSetter::topScrollPaddingWithoutPopup);
    type.Field("previewWhenLocked", &CustomizationSetter::previewWhenLocked);
    // SetPersonalization is overloaded, so the lambda picks the version without arguments; the
    // bare name would be ambiguous.
    type.Method("SetPersonalization", [](CustomizationSetter& setter) { setter.SetPersonalization(); });
    type.Method("OnScrollEnded", &CustomizationSetter::OnScrollEnded);
}

void CustomizationSetter::Init(int index, Engine::Ref<Engine::Behaviour> tooltip, CustomizationAsset::Type kind,
                               std::int32_t id, ICustoAssetsSubDatabase& subDatabase, Engine::Transform* parent) {
    // A negative position means that the sub-database does not hold the id, so the lookups by
    // position below are skipped.
    const int position = subDatabase.GetIndex(id);
    Tooltip = std::move(tooltip);
    Index = index;
    m_Kind = kind;
    switch (kind) {
        case CustomizationAsset::Type::Title:
            // Titles have no sub-type; -1 fills the place that the other kinds use for their slot.
            m_Type = -1;
            break;
        case CustomizationAsset::Type::Accessory:
            m_Type = static_cast<std::int32_t>(accessoryType);
            break;
        case CustomizationAsset::Type::Blendshape:
            m_Type = static_cast<std::int32_t>(blendshapeType);
            break;
        default:
            // A kind without a case stops here, before any load is started for it.
            throw std::invalid_argument("Customization Type not implemented");
    }
    m_CustoID = id;
    // The asset of the button's former use is dropped, and m_IsLoaded goes false below, so a click
    // before the new asset arrives cannot commit the old one.
    m_Customization = nullptr;
    GetTransform()->SetParent(parent, false);

    const std::shared_ptr<PlayerAvatarController> avatar = CustomizedAvatar();
    m_IsLoaded = false;
    m_IsIncompatible = avatar && avatar->HasIncompatibilities(id);
    m_IsLocked = CustomizationAsset::IsLocked(id);
    m_IsNew = CustomizationAsset::IsNew(id);
    // A locked asset does not announce its new chromas.
    m_HasNewChromas = !m_IsLocked && position >= 0 && subDatabase.HasNewSubCusto(position);
    m_IsEmpty = position >= 0 && subDatabase.IsEmpty(position);

    // Zero means that nothing is worn, and also that there is no avatar. With 42 worn, only the
    // button for id 42 is marked, and the first button is not unless it has that id.
    const std::int32_t worn = avatar ? avatar->GetCurrentCustoID(kind, m_Type) : 0;
    // When the avatar wears nothing of the type, the first asset shows as worn.
    SetIsEquipped(worn != 0 ? worn == id : index == 0);
    if (zrmaIcon) {
        zrmaIcon->SetActive(CustomizationAsset::IsZRMAReward(id));
    }
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    // The handler has to exist before the load below is given it. It is built once and serves each
    // later Init, so it carries no id, and InitCustomization compares ids instead.
    if (!_onCustoLoaded) {
        OnCreate();  // a button placed in a layout rather than taken from a pool
    }
    if (catalogue) {
        catalogue->LoadCustoByID(id, _onCustoLoaded);
    }
}

void CustomizationSetter::OnLoaded(const CustomizationLoadResult& result) {
    // Any other status leaves the button unloaded, so it cannot be applied.
    if (result.Status != CustomizationLoadResult::LoadStatus::Loaded) {
        return;
    }
    InitCustomization(result.Customization);
    // The load flag is tested again because InitCustomization returns early for a null or outdated
    // asset. The preview covers a button that was selected while its asset was still loading.
    if (m_IsSelected && m_IsLoaded) {
        Preview();
    }
}

void CustomizationSetter::InitCustomization(const std::shared_ptr<CustomizationAsset>& asset) {
    if (!asset) {
        Engine::Log::Error(
            "[CustomizationSetter].InitCustomization Customization not found for CustoID " + std::to_string(m_CustoID),
            this);
        return;
    }
    if (asset->CustoID != m_CustoID) {
        // A late answer for an earlier use of this pooled button.
        return;
    }
    m_Customization = asset;
    m_IsLoaded = true;
    if (text) {
        // The asset's plain name stands in when there is no localized text.
        text->SetText(asset->Localized().value_or(asset->Name));
    }
    if (iconImage) {
        // The default comes first, so a reused button does not show its former picture while the
        // new icon loads.
        SetIcon(defaultIcon);
        const Engine::Ref<CustomizationSetter> self = this;
        asset->LoadCustoIcon(
            [self](CustomizationAsset& loaded, const AsyncOperationResult<Engine::Ref<Engine::Sprite>>& icon) {
                // The button may be gone or reused when the icon arrives. If it was asked for id 7
                // and the button now holds id 9, the ids differ and the icon is dropped.
                CustomizationSetter* setter = self.Get();
                if (setter != nullptr && icon.Status == Engine::AssetStatus::Succeeded &&
                    loaded.CustoID == setter->m_CustoID) {
                    setter->SetIcon(icon.Value);
                }
            });
    }
    // This remembers that the badge was lit, so OnDeselect can turn it off after the flags
    // themselves have changed.
    m_WasNew = m_IsNew || m_HasNewChromas;
    if (border) {
        border->SetActive(false);
    }
    const auto accessory = std::dynamic_pointer_cast<Accessory>(asset);
    // The cast gives null for an asset that is not an accessory, which then counts as having no
    // colours.
    m_HasColors = accessory && accessory->HasColorsOrChromas();
    RefreshAnimator();
}

void CustomizationSetter::SetIcon(const Engine::Ref<Engine::Sprite>& sprite) {
    if (!iconImage) {
        return;
    }
    iconImage->SetSprite(sprite);
    // The icon group follows the sprite: a null sprite hides the whole group.
    if (icons) {
        icons->SetActive(static_cast<bool>(sprite));
    }
}

void CustomizationSetter::RefreshAnimator() {
    if (!animator) {
        return;
    }
    // The rebind comes first and all four bools are written after it, so the result does not rest
    // on what the rebind leaves in them.
    animator->Rebind();
    animator->SetBool(IsEquippedHash, isEquipped);
    animator->SetBool(IsLockHash, m_IsLocked);
    animator->SetBool(IsNewHash, m_IsNew || m_HasNewChromas);
    // A locked asset is drawn as incompatible too: locked but compatible still gives true here.
    animator->SetBool(IsIncompatibleHash, m_IsIncompatible || m_IsLocked);
}

void CustomizationSetter::SetIsEquipped(bool equipped) {
    isEquipped = equipped;
    if (animator) {
        animator->SetBool(IsEquippedHash, equipped);
    }
}

void CustomizationSetter::TriggerSelection() {
    if (animator) {
        animator->SetTrigger(SelectedTriggered);
    }
}

void CustomizationSetter::CheckIncompatibilities() {
    const std::shared_ptr<PlayerAvatarController> avatar = CustomizedAvatar();
    // The list is emptied first, so conflicts from an earlier check cannot linger. The tooltip and
    // Apply read it, so this has to run before either uses it.
    _incompatibilities.reset();
    m_IsIncompatible = avatar && avatar->CheckAndHideIncompatibilities(m_CustoID, _incompatibilities);
}

void CustomizationSetter::OnSelect(Engine::BaseEventData& /*event*/) {
    m_IsSelected = true;
    // The check precedes OnScrollEnded, which picks the tooltip from the flag and the list that
    // are refreshed here.
    CheckIncompatibilities();
    OnScrollEnded();
}

void CustomizationSetter::OnScrollEnded() {
    if (border) {
        border->SetActive(true);
    }
    // The tooltip is stored as a plain behaviour. The cast gives null both when none is set and
    // when it lacks the interface, and then no tooltip appears.
    auto* tooltip = dynamic_cast<ICustoTooltip*>(Tooltip.Get());
    if (tooltip == nullptr) {
        return;
    }
    // The lock is tested first, so an asset that is both locked and incompatible shows the locked
    // tooltip.
    if (m_IsLocked) {
        tooltip->ShowLocked(tooltipTarget.Get(), m_CustoID);
    } else if (m_IsIncompatible) {
        tooltip->ShowIncompatible(tooltipTarget.Get(), _incompatibilities);
    } else {
        tooltip->Hide();
    }
}

void CustomizationSetter::HideTooltip() const {
    if (auto* tooltip = dynamic_cast<ICustoTooltip*>(Tooltip.Get())) {
        tooltip->Hide();
    }
}

void CustomizationSetter::Preview() {
    // Listeners are told before the checks below, so they also hear of a locked button and of one
    // still loading.
    if (OnSelected) {
        OnSelected(*this);
    }
    CheckIncompatibilities();
    if (m_IsLocked && !previewWhenLocked) {
        return;
    }
    // Seeing the asset ends its new state at once, but the animator is left alone here: m_WasNew
    // keeps the badge lit until the button is deselected.
    if (!m_IsLocked && m_IsNew) {
        CustomizationAsset::SetNew(m_CustoID, false);
        m_WasNew = true;
        m_IsNew = false;
    }
    const std::shared_ptr<PlayerAvatarController> avatar = CustomizedAvatar();
    if (!avatar) {
        return;
    }
    // A chroma is not worn by itself: it is set by its index on the accessory worn in that slot,
    // and without one nothing happens. The last argument, false here and true in Apply, separates
    // a preview from a recorded choice.
    if (m_Kind == CustomizationAsset::Type::Chroma) {
        const auto worn = avatar->GetCurrentCustomization<Accessory>(CustomizationAsset::Type::Accessory, m_Type);
        if (worn) {
            avatar->SetChroma(worn, worn->GetChromaIndex(m_CustoID), false);
        }
    } else if (m_IsLoaded) {
        avatar->SetCustomization(m_Customization, false);
    }
}

void CustomizationSetter::SetPersonalization() {
    // This goes by the flag of the latest check and refuses an incompatible asset. Apply checks
    // again for itself and, for a conflict found then, takes the conflicting items off.
    if (m_IsLoaded && !m_IsIncompatible) {
        Apply();
    }
}

void CustomizationSetter::SetPersonalization(bool /*playSound*/) {
    SetPersonalization();
}

// Commits the asset to the avatar's model. Whether it is already equipped is asked before anything
// is set, since afterwards the answer would be yes even for a new choice and the edit would not be
// marked modified.
void CustomizationSetter::Apply() {
    if (!m_IsLoaded || m_IsLocked) {
        return;
    }
    CheckIncompatibilities();
    const std::shared_ptr<PlayerAvatarController> avatar = CustomizedAvatar();
    if (!avatar) {
        return;
    }
    // Re-applying what the model already holds (the grid clicks the worn item when it opens) is no change.
    bool changed = !avatar->IsEquipped(m_CustoID, m_Kind, m_Type);
    if (m_Kind == CustomizationAsset::Type::Chroma) {
        const auto worn = avatar->GetCurrentCustomization<Accessory>(CustomizationAsset::Type::Accessory, m_Type);
        if (worn) {
            avatar->SetChroma(worn, worn->GetChromaIndex(m_CustoID), true);
        }
    } else {
        avatar->SetCustomization(m_Customization, true);
        // Taking off the conflicting items alters the look even when this asset was already
        // equipped, so it counts as a change in any case.
        if (m_IsIncompatible) {
            avatar->RemoveIncompatibilities(_incompatibilities);
            changed = true;
        }
    }
    if (!m_Customization) {
        return;
    }
    if (changed) {
        if (AvatarManagerBase* manager = AvatarManagerBase::Instance()) {
            if (manager->CustomizationSetup) {
                manager->CustomizationSetup->_isModified = true;
            }
        }
    }
    // Listeners are called even if nothing changed, so clicking the worn item still reaches them.
    if (OnEquipped) {
        OnEquipped(*this);
    }
}

void CustomizationSetter::OnDeselect(Engine::BaseEventData& /*event*/) {
    m_IsSelected = false;
    // The border marks the one item under selection: left on, every item tapped would keep it.
    if (border) {
        border->SetActive(false);
    }
    if (OnDeselected) {
        OnDeselected(*this);
    }
    const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
    const Engine::Ref<Engine::GameObject> selected = events ? events->CurrentSelectedGameObject() : nullptr;
    const std::shared_ptr<PlayerAvatarController> avatar = CustomizedAvatar();
    if (selected && selected->Name().starts_with(c_TitleButtonPrefix) && avatar && animator) {
        const auto title = avatar->GetCurrentCustomization(CustomizationAsset::Type::Title, -1);
        const Engine::Ref<CustomizationSetter> other = selected->GetComponent<CustomizationSetter>();
        if (title && other && other->text && other->text->GetGameObject()->Name() == title->Localized()) {
            animator->SetBool(c_Normal, true);
        }
    }
    // The badge goes off on leaving the button, not on seeing it. It stays lit while new chromas
    // remain, as those are not seen by previewing the accessory alone.
    if (m_WasNew) {
        if (animator && !m_HasNewChromas) {
            animator->SetBool(IsNewHash, false);
        }
        m_WasNew = false;
    }
    HideTooltip();
}

// Reads the new state again after it may have changed elsewhere. The chromas come from the loaded
// asset here, where Init asks the sub-database, so they count as not new until the asset is in.
void CustomizationSetter::RefreshNew() {
    m_IsNew = CustomizationAsset::IsNew(m_CustoID);
    const auto accessory = std::dynamic_pointer_cast<Accessory>(m_Customization);
    m_HasNewChromas = !m_IsLocked && accessory && accessory->HasNewChromas();
    if (animator) {
        animator->SetBool(IsNewHash, m_IsNew || m_HasNewChromas);
    }
}

void CustomizationSetter::RefreshIncompatible() {
    const std::shared_ptr<PlayerAvatarController> avatar = CustomizedAvatar();
    // This only asks whether there are conflicts; the list that CheckIncompatibilities collects is
    // left untouched.
    m_IsIncompatible = avatar && avatar->HasIncompatibilities(m_CustoID);
    RefreshAnimator();
}

// Builds the callbacks that outlive a single use of the button. It has to run before the first
// load, and Init calls it when the load callback is missing.
void CustomizationSetter::OnCreate() {
    // The answers may come after the button is gone; the handle then reads null.
    const Engine::Ref<CustomizationSetter> self = this;
    _onCustoLoaded = [self](const CustomizationLoadResult& result) {
        if (CustomizationSetter* setter = self.Get()) {
            setter->OnLoaded(result);
        }
    };
    _onIconLoaded = [self](CustomizationAsset& loaded, const AsyncOperationResult<Engine::Ref<Engine::Sprite>>& icon) {
        CustomizationSetter* setter = self.Get();
        if (setter != nullptr && icon.Status == Engine::AssetStatus::Succeeded && loaded.CustoID == setter->m_CustoID) {
            setter->SetIcon(icon.Value);
        }
    };
}

void CustomizationSetter::OnGet() {
    if (iconImage) {
        // A button taken from the pool starts with the default picture. The sprite is set directly
        // and not through SetIcon, so the icon group keeps its visibility.
        iconImage->SetSprite(defaultIcon);
    }
}

}  // namespace Quorvel
