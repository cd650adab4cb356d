/*
 * Keeps one palette swatch in step with the avatar in render slot 0 and writes the swatch's colour
 * to it on a click. Init reads the stored colour once and joins the renderer's static event; after
 * that each matching event sets the worn state, until OnRelease leaves the event. A click informs
 * the colours state, then stores the colour at the slider's shade. The worn flag also decides what
 * happens when the selection moves away, so it must be current by then.
 */
#include "avatar/customization/parts/zr2024/ColorSetter.h"

#include "avatar/customization/parts/zr2024/ColorSlider.h"
#include "avatar/customization/zr2024/CustomizationColorsState.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/model/zr2024/TypedColor.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/graphics/materials/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/scroll/AutoScrollRect.h"
#include "game/ui/ButtonDisplay.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ColorSetter> c_ColorSetter2024Type("ZR2024.Quorvel.ColorSetter");

// Built on the first call and shared by all swatches afterwards.
const Engine::AnimatorParameterId& EquippedKey() {
    static const Engine::AnimatorParameterId key("IsEquipped");
    return key;
}

// Index 0 counts as no nails worn. With any other index a change of skin tone leaves the nails'
// colour alone.
bool NailsAreBare(AvatarRender& render) {
    return render.AccessoriesIndex()[static_cast<std::size_t>(AccessoryType::Fingernails)] == 0;
}

}  // namespace

void ColorSetter::Describe(Engine::TypeBuilder<ColorSetter>& type) {
    type.Field("accessoryType", &ColorSetter::accessoryType);
    type.Field("SubColorIndex", &ColorSetter::SubColorIndex);
    type.Field("value", &ColorSetter::value);
    type.Field("color", &ColorSetter::color);
    type.Field("image", &ColorSetter::image);
    type.Field("borderImage", &ColorSetter::borderImage);
    type.Field("selectedBorderMaterial", &ColorSetter::selectedBorderMaterial);
    type.Field("buttonDisplay", &ColorSetter::buttonDisplay);
    type.Field("buttonAnimator", &ColorSetter::buttonAnimator);
    type.Field("autoScroll", &ColorSetter::autoScroll);
    type.Field("isAvatarModified", &ColorSetter::isAvatarModified);
    type.Method("OnButtonClicked", &ColorSetter::OnButtonClicked);
    type.Method("OnScrollEnded", &ColorSetter::OnScrollEnded);
}

// Looks the manager up afresh on each call and gives null without one, so callers test the result
// before using it.
AvatarRender* ColorSetter::Render() {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    return manager != nullptr ? manager->GetAvatarRender(0) : nullptr;
}

void ColorSetter::Init(CustomizationColorsState* colorsState, ColorSlider* slider, Engine::Transform* parent) {
    _colorsState = colorsState;
    _slider = slider;
    GetTransform()->SetParent(parent, false);
    // Init can run again without a release in between; the flag keeps the swatch from subscribing
    // twice.
    if (!m_Listening) {
        AvatarRender::OnSetEquippedColor().Subscribe(this, &ColorSetter::SetIsSelectedColor);
        m_Listening = true;
    }
    AvatarRender* render = Render();
    const std::shared_ptr<TypedColor> stored =
        render != nullptr ? render->GetEquippedColor(accessoryType, SubColorIndex) : nullptr;
    // With no stored colour the worn index is taken as 0, so the swatch whose value is 0 shows as
    // worn and one with value 3 doesn't.
    SetEquipped(value == (stored ? stored->value : 0));
    if (isEquipped && _colorsState) {
        _colorsState->SetEquippedColorSetter(this, stored ? stored->fadeValue : 0);
    }
}

// A swatch back in the pool must no longer react to colour changes. The flag is reset so that the
// next Init subscribes again.
void ColorSetter::OnRelease() {
    if (m_Listening) {
        AvatarRender::OnSetEquippedColor().Unsubscribe(this, &ColorSetter::SetIsSelectedColor);
        m_Listening = false;
    }
}

void ColorSetter::SetIsSelectedColor(std::shared_ptr<TypedColor> typedColor) {
    // The event is shared by every listening swatch. One for another type or sub-colour must
    // return without touching its flag, or it would lose its worn state.
    if (!typedColor || typedColor->subColorIndex != SubColorIndex || typedColor->type != accessoryType) {
        return;
    }
    SetEquipped(typedColor->value == value);
}

void ColorSetter::SetEquipped(bool equipped) {
    // Stored even without an animator, because OnDeselect relies on it.
    isEquipped = equipped;
    if (buttonAnimator) {
        buttonAnimator->SetBool(EquippedKey(), equipped);
    }
}

void ColorSetter::EquipColor() {
    AvatarRender* render = Render();
    if (render == nullptr || !_slider) {
        return;
    }
    // The stored shade is cut to a whole number while the colour is taken at the exact position:
    // at 2.8 of 5 the shade is 2, but the colour is the gradient's at 0.56.
    const int shade = static_cast<int>(_slider->Value());
    const Engine::Color shown = _slider->Color();
    bool applied = render->SetColor(accessoryType, SubColorIndex, value, shade, shown, false) != nullptr;
    if (accessoryType == AccessoryType::Skin) {
        // The call stands to the left of the "or" on purpose: with the flag first, a successful
        // skin change would short-circuit and the hands would never be coloured.
        applied =
            render->SetColor(AccessoryType::Hands, SubColorIndex, value, shade, shown, false) != nullptr || applied;
        // Bare nails take the skin tone on the body only: no nail colour is stored for them.
        if (NailsAreBare(*render)) {
            applied =
                render->SetColor(AccessoryType::Fingernails, SubColorIndex, value, shade, shown, true) != nullptr ||
                applied;
        }
    }
    // One successful write is enough to mark the avatar as modified; if all of them return null
    // the variable stays as it was.
    if (applied && isAvatarModified) {
        isAvatarModified->SetValue(true);
    }
}

void ColorSetter::OnButtonClicked() {
    // The colours state hears of the new swatch first, so EquipColor reads the slider only after
    // any change made in response.
    if (_colorsState) {
        _colorsState->SetEquippedColorSetter(this, _slider ? static_cast<int>(_slider->Value()) : 0);
    }
    EquipColor();
    // Left and right on the slider then change the shade of the colour just chosen.
    if (_slider && _slider->IsActiveAndEnabled()) {
        _slider->Select();
    }
}

void ColorSetter::OnScrollEnded() {
    if (borderImage) {
        borderImage->SetMaterial(selectedBorderMaterial);
    }
    // An inactive swatch still gets its border but doesn't move the list.
    if (GetGameObject()->ActiveInHierarchy() && autoScroll) {
        autoScroll->AutoScrollTo(GetGameObject()->GetComponent<Engine::RectTransform>().Get(),
                                 AutoScrollRect::Align::Auto, false, false);
    }
}

void ColorSetter::OnSelect(Engine::BaseEventData&) {
    if (_colorsState) {
        _colorsState->SetSelectedColorSetter(this);
    }
}

void ColorSetter::OnDeselect(Engine::BaseEventData&) {
    if (borderImage) {
        borderImage->SetMaterial(nullptr);
    }
    AvatarRender* render = Render();
    // A worn swatch skips this block, so moving off the colour in use leaves the avatar as it is.
    if (render != nullptr && !isEquipped) {
        render->SetAccessory(-1, accessoryType, false, false);
        if (accessoryType == AccessoryType::Skin) {
            render->SetAccessory(-1, AccessoryType::Hands, false, false);
            if (NailsAreBare(*render) && _slider) {
                render->SetColor(AccessoryType::Fingernails, SubColorIndex, value, static_cast<int>(_slider->Value()),
                                 _slider->Color(), true);
            }
        }
    }
    // Done for worn and unworn swatches alike, since either can hold the selection.
    if (_colorsState) {
        _colorsState->UnsetSelectedColorSetter();
    }
}

}  // namespace Quorvel::ZR2024
