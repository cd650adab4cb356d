/*
 * Fills one colours row for an accessory and keeps track of its buttons. `Init` has to come first,
 * because it creates the pools; `SetupColorButtons` then returns the old buttons, takes new ones
 * for palette colours and chromas, and picks the default. Buttons report back when worn or
 * deselected, and the row updates its own buttons and passes the news to the screen. Layout
 * requests are collected in a flag, as in the panel around it.
 */
#include "avatar/customization/parts/ColorsContainer.h"

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/parts/AvatarCustomizationSFX.h"
#include "avatar/customization/parts/IColorsScreen.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Quorvel {
namespace {

const Engine::Registered<ColorsContainer> c_ColorsContainerType("Quorvel.ColorsContainer");

const int c_FoldHash = Engine::Animator::StringToHash("Fold");
const int c_NormalHash = Engine::Animator::StringToHash("Normal");
const int c_DisableHash = Engine::Animator::StringToHash("Disable");

}  // namespace

void ColorsContainer::Describe(Engine::TypeBuilder<ColorsContainer>& type) {
    type.Field("SubColorIndex", &ColorsContainer::SubColorIndex);
    type.Field("nbButtonsPerLine", &ColorsContainer::nbButtonsPerLine);
    type.Field("colorSetterPrefab", &ColorsContainer::colorSetterPrefab);
    type.Field("chromaSetterPrefab", &ColorsContainer::chromaSetterPrefab);
    type.Field("Content", &ColorsContainer::Content);
    type.Field("animator", &ColorsContainer::animator);
    type.Field("colorNameText", &ColorsContainer::colorNameText);
    type.Field("selectedColorImage", &ColorsContainer::selectedColorImage);
    type.Field("defaultColorIcon", &ColorsContainer::defaultColorIcon);
    type.Field("CustoTooltip", &ColorsContainer::CustoTooltip);
}

void ColorsContainer::Init(IColorsScreen* screen, Engine::Ref<Engine::Transform> releasedParent) {
    m_Screen = screen;
    ColorSetterPool = std::make_unique<PrefabPool<ColorSetter>>(colorSetterPrefab, releasedParent);
    ChromaSetterPool = std::make_unique<PrefabPool<ChromaSetter>>(chromaSetterPrefab, releasedParent);
}

bool ColorsContainer::HasColors() const {
    if (!_accessory) {
        return false;
    }
    // `SubColorIndex` decides which accessory flag counts: row 0 needs `hasColor`, row 1 needs
    // `hasSecondaryColor`, and a row with another index has no colours.
    return (_accessory->hasColor && SubColorIndex == 0) || (_accessory->hasSecondaryColor && SubColorIndex == 1);
}

bool ColorsContainer::HasChromas() const {
    return _accessory && SubColorIndex == 0 && _accessory->ChromasCount() > 0;
}

void ColorsContainer::SetupColorButtons(const std::shared_ptr<Accessory>& accessory) {
    Clear();
    _accessory = accessory;
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    // Set before the buttons are made, since each colour button reads its colour from this list
    // during its `Init`.
    ColorList = catalogue && accessory ? catalogue->GetColorOptions(accessory->type, SubColorIndex) : nullptr;
    if (!HasColors() && !HasChromas()) {
        GetGameObject()->SetActive(false);
        return;
    }
    // Runs on across both loops, while the colour index restarts. With 10 colours and chromas 0, 1
    // and 2, of which 1 is not valid, the colours take grid places 0 to 9, chroma 0 takes 10 and
    // chroma 2 takes 11.
    int gridIndex = 0;
    if (HasColors() && ColorList && ColorSetterPool) {
        const int count = static_cast<int>(ColorList->Items().size());
        for (int index = 0; index < count; ++index) {
            AddSetter(ColorSetterPool->Get(), index, gridIndex);
            ++gridIndex;
        }
    }
    if (HasChromas() && ChromaSetterPool) {
        for (int index = 0; index < accessory->ChromasCount(); ++index) {
            // Only chromas that are offered get a button, and they close up the row.
            if (!accessory->GetChroma(index) || !CustomizationAsset::IsValid(accessory->GetChromaID(index))) {
                continue;
            }
            AddSetter(ChromaSetterPool->Get(), index, gridIndex);
            ++gridIndex;
        }
    }
    // `AddSetter` made the first button the default; a worn one replaces it here.
    if (EquippedSetter) {
        DefaultSetter = EquippedSetter;
    }
    // A row can pass the earlier test and still end up empty, for instance when none of its
    // chromas is valid, so the button list decides.
    GetGameObject()->SetActive(!Setters.empty());
    if (colorNameText) {
        colorNameText->SetText(Accessory::GetColorLocalization(accessory->type, SubColorIndex));
    }
    RebuildLayout();
}

void ColorsContainer::AddSetter(Engine::Ref<BaseColorSetter> setter, int colorIndex, int gridIndex) {
    // `Init` may call back into `SetEquippedSetter` before the button joins the list. If colour 3
    // and then chroma 0 both report as worn, the second call clears colour 3 and the chroma stays
    // marked.
    setter->Init(this, colorIndex, gridIndex, _accessory->type);
    Setters.push_back(setter);
    if (!DefaultSetter) {
        DefaultSetter = setter;
    }
}

void ColorsContainer::Clear() {
    for (const Engine::Ref<BaseColorSetter>& setter : Setters) {
        // The list mixes both kinds, so the cast finds out which pool a button goes back to.
        if (auto colour = Engine::Ref<ColorSetter>(dynamic_cast<ColorSetter*>(setter.Get()));
            colour && ColorSetterPool) {
            ColorSetterPool->Release(colour);
        } else if (auto chroma = Engine::Ref<ChromaSetter>(dynamic_cast<ChromaSetter*>(setter.Get()));
                   chroma && ChromaSetterPool) {
            ChromaSetterPool->Release(chroma);
        }
    }
    Setters.clear();
    // Both would otherwise still point at buttons that are back in a pool and may be handed out
    // again.
    DefaultSetter = nullptr;
    EquippedSetter = nullptr;
}

void ColorsContainer::SetEquippedSetter(BaseColorSetter* setter, bool /*playSound*/) {
    EquippedSetter = setter;
    if (m_Screen) {
        m_Screen->SetEquippedSetter(setter);
    }
    // Passing every button through the comparison leaves at most one worn in the row; null matches
    // none and clears them all. A locked button stays unworn even when it is the one given.
    for (const Engine::Ref<BaseColorSetter>& each : Setters) {
        each->SetIsEquipped(each.Get() == setter);
    }
}

void ColorsContainer::SetSelectedSetter(BaseColorSetter* setter) {
    if (!setter) {
        return;
    }
    // Applies on entering a folded row and concerns the other one: `1 - SubColorIndex` turns 0
    // into 1 and 1 into 0, so it suits only those two indices. `Folded` is read before the screen
    // hears of the selection.
    if (Folded && _accessory) {
        AvatarManagerBase* manager = AvatarManagerBase::Instance();
        const auto avatar =
            manager ? manager->GetPlayerAvatarController(AvatarManagerBase::c_CustomizationSlot) : nullptr;
        if (avatar) {
            avatar->SetColorOrChromaFromModel(_accessory, 1 - SubColorIndex);
        }
    }
    if (AvatarCustomizationSFX* sounds = AvatarCustomizationSFX::Instance()) {
        if (setter->IsChroma()) {
            sounds->NavigateChromas();
        } else {
            sounds->NavigateColors();
        }
    }
    if (m_Screen) {
        m_Screen->SetSelectedSetter(setter);
    }
}

void ColorsContainer::DeselectedSetter() {
    if (m_Screen) {
        m_Screen->UnsetSelectedSetter();
    }
}

void ColorsContainer::Enable(bool enabled) {
    if (animator) {
        // The animator flag is the inverse of the argument: `Enable(false)` sets it to true.
        // Nothing else about the row changes here.
        animator->SetBool(c_DisableHash, !enabled);
    }
}

void ColorsContainer::Fold(bool folded) {
    // A repeated call costs no layout pass. On a real change the two animator flags are set to
    // opposite values.
    if (Folded == folded) {
        return;
    }
    Folded = folded;
    if (animator) {
        animator->SetBool(c_FoldHash, folded);
        animator->SetBool(c_NormalHash, !folded);
    }
    RebuildLayout();
}

void ColorsContainer::RebuildLayout() {
    // Marks this row for its own pass and asks the screen as well, since a row that changes size
    // affects the layout around it.
    _shouldRebuildLayout = true;
    if (m_Screen) {
        m_Screen->RebuildColorsLayout();
    }
}

void ColorsContainer::LateUpdateQv() {
    if (!_shouldRebuildLayout) {
        return;
    }
    _shouldRebuildLayout = false;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(this));
}

void ColorsContainer::OnDisable() {
    // Only the flag changes. When the row is next used, `Fold(false)` counts as a change and
    // drives the animator, while `Fold(true)` returns at once.
    Folded = true;
}

}  // namespace Quorvel
