/*
 * Runs the shared life of a colour button: set up for a row, selected, clicked and deselected.
 * `Init` stores the indices and the accessory, then asks the subclass through virtual calls for
 * the picture and the locked, worn and new states, and passes the states to the animator. A click
 * has the subclass commit its colour and then reports to the row, which moves the worn mark
 * between its buttons. The static helpers give subclasses the avatar to change and a way to record
 * the change.
 */
#include "avatar/customization/parts/BaseColorSetter.h"

#include "avatar/catalogue/Accessory.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/parts/ColorsContainer.h"
#include "avatar/customization/parts/IColorsScreen.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/manager/AvatarManagerBase.h"

namespace Quorvel {
namespace {

const Engine::Registered<BaseColorSetter> c_BaseColorSetterType("Quorvel.BaseColorSetter");

const int c_IsEquippedHash = Engine::Animator::StringToHash("IsEquipped");
const int c_IsLockedHash = Engine::Animator::StringToHash("IsLocked");
const int c_IsNewHash = Engine::Animator::StringToHash("IsNew");

}  // namespace

void BaseColorSetter::Describe(Engine::TypeBuilder<BaseColorSetter>& type) {
    type.Field("selectable", &BaseColorSetter::selectable);
    type.Field("animator", &BaseColorSetter::animator);
    type.Field("image", &BaseColorSetter::image);
    type.Field("tooltipTarget", &BaseColorSetter::tooltipTarget);
    type.Field("borderSelect", &BaseColorSetter::borderSelect);
    type.Method("OnButtonClicked", &BaseColorSetter::OnButtonClicked);
}

void BaseColorSetter::Init(ColorsContainer* container, int colorIndex, int gridIndex, AccessoryType accessoryType) {
    // The temporary shared pointer lives until the end of this statement, so the raw pointer stays
    // valid throughout the inner `Init`, which does not keep it.
    Init(container, colorIndex, gridIndex, accessoryType, CustomizationAvatar().get());
}

void BaseColorSetter::Init(ColorsContainer* container, int colorIndex, int gridIndex, AccessoryType accessoryType,
                           const PlayerAvatarController* avatar) {
    m_Container = container;
    m_ColorIndex = colorIndex;
    m_GridIndex = gridIndex;
    m_AccessoryType = accessoryType;
    if (container && container->Content) {
        GetTransform()->SetParent(container->Content.Get(), false);
    }
    m_Accessory = avatar ? avatar->GetCurrentCustomization<Accessory>(CustomizationAsset::Type::Accessory,
                                                                      static_cast<std::int32_t>(accessoryType))
                         : nullptr;
    // Without an avatar wearing the type the button shows the row's accessory, so that its chroma still has an icon.
    if (!m_Accessory && container) {
        m_Accessory = container->GetAccessory();
    }
    // Has to follow the assignments above: the subclasses work out picture, ID and states from the
    // row, the accessory and the colour index, and a pooled button would otherwise answer for its
    // previous use.
    SetImage();
    SetIsLocked(GetLockedState());
    SetIsEquipped(GetEquippedState(avatar));
    SetIsNew(GetNewState());
    // Reporting to the row takes the worn mark from buttons added before this one. This button is
    // not in the row's list yet, so its own flag must already be set.
    if (_isEquipped && container) {
        container->SetEquippedSetter(this);
    }
}

void BaseColorSetter::OnButtonClicked() {
    if (_isLocked) {
        return;
    }
    // Clearing the flag here also keeps the later `OnDeselect` from calling `ResetNew` a second
    // time.
    if (_isNew) {
        SetIsNew(false);
        ResetNew();
    }
    EquipColor();
    // `EquipColor` does not touch the worn flag; it changes when the row goes through its buttons.
    if (m_Container) {
        m_Container->SetEquippedSetter(this);
    }
}

void BaseColorSetter::SetIsEquipped(bool equipped) {
    // The lock wins: a call with true on a locked button stores false and sends false to the
    // animator.
    _isEquipped = equipped && !_isLocked;
    if (animator) {
        animator->SetBool(c_IsEquippedHash, _isEquipped);
    }
}

void BaseColorSetter::SetIsLocked(bool locked) {
    _isLocked = locked;
    if (animator) {
        animator->SetBool(c_IsLockedHash, locked);
    }
}

void BaseColorSetter::SetIsNew(bool isNew) {
    _isNew = isNew;
    if (animator) {
        animator->SetBool(c_IsNewHash, isNew);
    }
}

void BaseColorSetter::OnSelect(Engine::BaseEventData& /*event*/) {
    if (_isLocked && m_Container && m_Container->CustoTooltip) {
        m_Container->CustoTooltip->ShowLocked(GetCustoID(), tooltipTarget.Get());
    }
}

void BaseColorSetter::OnDeselect(Engine::BaseEventData& /*event*/) {
    if (!_isEquipped) {
        ResetToModelColor();
    }
    if (_isNew) {
        SetIsNew(false);
        ResetNew();
    }
    if (!m_Container) {
        return;
    }
    if (m_Container->CustoTooltip) {
        m_Container->CustoTooltip->Hide();
    }
    m_Container->DeselectedSetter();
}

void BaseColorSetter::LateUpdate() {
    if (borderSelect) {
        // `SetIsLocked` leaves the worn flag alone, so the lock is tested again for a button
        // locked while worn.
        borderSelect->SetActive(_isEquipped && !_isLocked);
    }
}

std::shared_ptr<PlayerAvatarController> BaseColorSetter::CustomizationAvatar() {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    return manager ? manager->GetPlayerAvatarController(AvatarManagerBase::c_CustomizationSlot) : nullptr;
}

void BaseColorSetter::MarkModified() {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    if (manager && manager->CustomizationSetup) {
        manager->CustomizationSetup->SetModified();
    }
}

}  // namespace Quorvel
