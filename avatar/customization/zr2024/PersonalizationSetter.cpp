/*
 * Drives one item button: it reads the item's state from render slot 0, shows it through animator,
 * icon and bubble, and equips the item on validation. Init derives the integer type, ReadState
 * fills the flags and RefreshAnimator shows them; kind, type and value together name the item in
 * renderer queries, so the type must be settled first. Validation passes the lock and clash check,
 * then the chroma reset, the sound and Apply. Between OnGet and OnRelease the renderer's equip
 * event updates the worn flag.
 */
#include "avatar/customization/zr2024/PersonalizationSetter.h"

#include "avatar/customization/parts/zr2024/AvatarCustomizationSFX.h"

#include <string>

#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/personalization/zr2024/Accessory.h"
#include "avatar/personalization/zr2024/IPersonalizationMasteries.h"
#include "avatar/personalization/zr2024/PersonalizationIconDatabase.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/log/Log.h"
#include "engine/core/text/Culture.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/rects/RectTransformPercentPosition.h"
#include "game/scroll/AutoScrollRect.h"
#include "game/ui/ButtonDisplay.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<PersonalizationSetter> c_PersonalizationSetterType("ZR2024.Quorvel.PersonalizationSetter");

// The four parameter ids are function-local statics: each is built once, on first use, and so does
// not depend on the order of static initialisation across translation units.
const Engine::AnimatorParameterId& EquippedKey() {
    static const Engine::AnimatorParameterId key("IsEquipped");
    return key;
}

const Engine::AnimatorParameterId& LockKey() {
    static const Engine::AnimatorParameterId key("IsLock");
    return key;
}

const Engine::AnimatorParameterId& NewKey() {
    static const Engine::AnimatorParameterId key("IsNew");
    return key;
}

const Engine::AnimatorParameterId& IncompatibleKey() {
    static const Engine::AnimatorParameterId key("IsIncompatible");
    return key;
}

}  // namespace

void PersonalizationSetter::Describe(Engine::TypeBuilder<PersonalizationSetter>& type) {
    type.Field("personalizationType", &PersonalizationSetter::personalizationType);
    type.Field("AccessoryType", &PersonalizationSetter::AccessoryType);
    type.Field("BlendshapeType", &PersonalizationSetter::BlendshapeType);
    type.Field("AnimationType", &PersonalizationSetter::AnimationType);
    type.Field("image", &PersonalizationSetter::image);
    type.Field("border", &PersonalizationSetter::border);
    type.Field("gradientImages", &PersonalizationSetter::gradientImages);
    type.Field("gradientMaterial", &PersonalizationSetter::gradientMaterial);
    type.Field("value", &PersonalizationSetter::value);
    type.Field("isEquipped", &PersonalizationSetter::isEquipped);
    type.Field("buttonAnimator", &PersonalizationSetter::buttonAnimator);
    type.Field("autoScroll", &PersonalizationSetter::autoScroll);
    type.Field("buttonDisplay", &PersonalizationSetter::buttonDisplay);
    type.Field("isAvatarModified", &PersonalizationSetter::isAvatarModified);
    type.Field("ToColors", &PersonalizationSetter::ToColors);
    type.Field("infoBulle", &PersonalizationSetter::infoBulle);
    type.Field("HoveredPersonalizationMastery", &PersonalizationSetter::HoveredPersonalizationMastery);
    type.Field("HoveredPersonalizationMasteryIcon", &PersonalizationSetter::HoveredPersonalizationMasteryIcon);
    type.Field("itemName", &PersonalizationSetter::itemName);
    type.Field("bubbleName", &PersonalizationSetter::bubbleName);
    type.Field("bubbleProgress", &PersonalizationSetter::bubbleProgress);
    type.Field("bubbleProgressMarker", &PersonalizationSetter::bubbleProgressMarker);
    type.Field("bubbleProgressFill", &PersonalizationSetter::bubbleProgressFill);
    type.Field("iconDatabase", &PersonalizationSetter::iconDatabase);
    type.Field("CategoryBright", &PersonalizationSetter::CategoryBright);
    type.Field("CategoryDark", &PersonalizationSetter::CategoryDark);
    type.Field("previewWhenLocked", &PersonalizationSetter::previewWhenLocked);
    // The lambda supplies the argument because a default value is not part of a member function
    // pointer's type; calls made through this description therefore ask for the sound.
    type.Method("SetPersonalization", [](PersonalizationSetter& setter) { setter.SetPersonalization(true); });
    type.Method("OnScrollEnded", &PersonalizationSetter::OnScrollEnded);
}

AvatarRender* PersonalizationSetter::Render() {
    // Callers must handle null: there may be no manager, and its answer for slot 0 is passed on
    // unchecked.
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    return manager != nullptr ? manager->GetAvatarRender(0) : nullptr;
}

void PersonalizationSetter::SetIsEquipped(bool equipped) {
    isEquipped = equipped;
    if (buttonAnimator) {
        buttonAnimator->SetBool(EquippedKey(), equipped);
    }
}

// Call again whenever kind, value or one of the typed fields changes, since `type` and the state
// flags are derived here and are not refreshed by assigning those fields.
void PersonalizationSetter::Init(Engine::Transform* parent) {
    GetGameObject()->GetTransform()->SetParent(parent, false);
    // Chromas share the accessory numbering, so both kinds take AccessoryType. Skin, Base and
    // Title have no typed field and use -1. A kind outside this list is logged and leaves `type`
    // as it was.
    switch (personalizationType) {
        case PersonalizationType::Accessory:
        case PersonalizationType::Chroma:
            type = static_cast<int>(AccessoryType);
            break;
        case PersonalizationType::Animation:
            type = static_cast<int>(AnimationType);
            break;
        case PersonalizationType::Blendshape:
            type = static_cast<int>(BlendshapeType);
            break;
        case PersonalizationType::Skin:
        case PersonalizationType::Base:
        case PersonalizationType::Title:
            type = -1;
            break;
        default:
            Engine::Log::Error("Personalization Type not implemented", this);
            break;
    }
    if (AvatarRender* render = Render()) {
        ReadState(*render);
    }
    // Runs last because it copies the flags that ReadState has just filled. Without a renderer it
    // shows the flags the button already had.
    RefreshAnimator();
}

void PersonalizationSetter::ReadState(AvatarRender& render) {
    IsLocked = render.IsLocked(value, personalizationType, type);
    // Both flags are cleared first because a locked item skips the queries below and must not keep
    // values from an earlier use of the button. A locked item therefore never counts as new.
    IsNew = false;
    HasNewChromas = false;
    if (!IsLocked) {
        IsNew = render.IsNew(value, personalizationType, type);
        if (personalizationType == PersonalizationType::Accessory) {
            HasNewChromas = render.HasNewChromas(value, static_cast<ZR2024::AccessoryType>(type));
        }
    }
    // Remembers that the marker was lit, so that OnDeselect can turn it off after the player has
    // visited the button.
    WasNew = IsNew || HasNewChromas;
    if (border) {
        border->SetActive(false);
    }
    // Only whether the list of clashes is empty matters here; IsItemAuthorizedApp asks again for
    // the names when it needs them.
    IsIncompatible = !render.CheckIncompatibilities(value, personalizationType, type, false, false).empty();
    IsEmpty = render.IsEmpty(value, personalizationType, type);
    HasColors = render.HasColorsOrChromas(value, personalizationType, type);
    // This lookup comes before the icon and name steps below, as both read its result. Blend-shape
    // presets take their icon from the renderer and their name from the object instead.
    if (personalizationType != PersonalizationType::Blendshape && personalizationType != PersonalizationType::Base) {
        UnlockablePersonalization = render.GetUnlockablePersonalization(personalizationType, value, type);
    }
    if (personalizationType != PersonalizationType::Base) {
        // Passes the button's own kind and type, so the filter in that method lets the call
        // through and the worn flag becomes "worn position equals value", except for skins, which
        // it marks as not worn.
        SetIsSelectedPersonalization(render.GetPersonalizationIndex(personalizationType, type), personalizationType,
                                     type);
    }
    if (image) {
        if (personalizationType == PersonalizationType::Blendshape) {
            image->SetSprite(render.GetBlendshapeIcon(value, static_cast<ZR2024::BlendshapeType>(type)));
        } else if (iconDatabase) {
            image->SetSprite(iconDatabase->GetIcon(UnlockablePersonalization.get()));
        }
        // The tint turns opaque white only once there is a sprite; without one the image keeps its
        // current colour.
        if (image->GetSprite()) {
            image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
    }
    if (itemName) {
        itemName->SetText(LocalizedName());
    }
    // A chroma that is already worn announces itself while its state is read, without a click.
    // Listeners must subscribe before Init to hear it.
    if (personalizationType == PersonalizationType::Chroma && isEquipped) {
        OnEquipped.Raise(this);
    }
}

std::string PersonalizationSetter::LocalizedName() const {
    if (UnlockablePersonalization) {
        return UnlockablePersonalization->Localized().value_or(std::string());
    }
    // Blend-shape presets are no unlockable items: their name is the object's, "AssetButton" + the preset's name.
    if (personalizationType == PersonalizationType::Blendshape) {
        // An object named "AssetButtonRound" gives the preset "Round" and the term
        // "AvatarCustomization/Items/Round". A name without the prefix is used whole, and a
        // missing translation gives an empty text.
        const std::string& name = GetGameObject()->Name();
        const std::string_view prefix = "AssetButton";
        const std::string preset = name.starts_with(prefix) ? name.substr(prefix.size()) : name;
        return Engine::Terms::TryTranslate("AvatarCustomization/Items/" + preset).value_or(std::string());
    }
    return std::string();
}

void PersonalizationSetter::RefreshAnimator() {
    if (!buttonAnimator) {
        return;
    }
    // The flags are written after the rebind so that the animator ends up with the button's values
    // whatever the rebind does to its parameters.
    buttonAnimator->Rebind();
    buttonAnimator->SetBool(EquippedKey(), isEquipped);
    buttonAnimator->SetBool(LockKey(), IsLocked);
    buttonAnimator->SetBool(NewKey(), IsNew || HasNewChromas);
    buttonAnimator->SetBool(IncompatibleKey(), IsIncompatible);
}

void PersonalizationSetter::RefreshNew() {
    AvatarRender* render = Render();
    if (render == nullptr) {
        return;
    }
    // Updates only the "new" state, without a rebind, so the other animator flags stay as they
    // are. The lock test comes first and spares locked items the renderer queries.
    IsNew = !IsLocked && render->IsNew(value, personalizationType, type);
    HasNewChromas = !IsLocked && personalizationType == PersonalizationType::Accessory &&
                    render->HasNewChromas(value, static_cast<ZR2024::AccessoryType>(type));
    if (buttonAnimator) {
        buttonAnimator->SetBool(NewKey(), IsNew || HasNewChromas);
    }
}

bool PersonalizationSetter::IsItemAuthorizedApp() {
    // The progress track and mastery icon are hidden before any decision, because the bubble may
    // still show them from an earlier locked item. ShowLockedInfo turns them on again when they
    // apply.
    if (bubbleProgress) {
        bubbleProgress->SetActive(false);
    }
    if (HoveredPersonalizationMasteryIcon) {
        HoveredPersonalizationMasteryIcon->GetGameObject()->SetActive(false);
    }
    if (IsLocked) {
        ShowLockedInfo();
        ShowInfo();
        return false;
    }
    AvatarRender* render = Render();
    if (render == nullptr) {
        // Without a renderer no clash can be found, so the item passes; SetPersonalization then
        // checks for null itself before applying.
        return true;
    }
    const std::vector<std::shared_ptr<Accessory>> clashes =
        render->CheckIncompatibilities(value, personalizationType, type, false, false);
    if (clashes.empty()) {
        return true;
    }
    if (HoveredPersonalizationMastery) {
        std::string text = Engine::Terms::Translate("AvatarCustomization/Incompatible");
        // The clash names are appended rather than formatted in, so the three characters of the
        // "{0}" placeholder are cut out first. Two clashes then add two lines, each ending in a
        // space and a line break; null entries are skipped.
        const std::size_t argument = text.find("{0}");
        if (argument != std::string::npos) {
            text.erase(argument, 3);
        }
        for (const std::shared_ptr<Accessory>& clash : clashes) {
            if (clash) {
                text += clash->LocalizedType() + " \n";
            }
        }
        HoveredPersonalizationMastery->SetText(text);
    }
    ShowInfo();
    return false;
}

void PersonalizationSetter::ShowInfo() {
    if (bubbleName) {
        bubbleName->SetText(LocalizedName());
    }
    if (infoBulle) {
        infoBulle->SetActive(true);
    }
}

void PersonalizationSetter::ShowLockedInfo() {
    std::string text = Engine::Terms::Translate("AvatarCustomiozationLockedItem");
    const std::shared_ptr<IPersonalizationMasteries> masteries = IPersonalizationMasteries::Instance();
    // Stays empty when there is no mastery service, no unlockable item or no mastery that grants
    // it. The bubble then shows only the general locked text, and the track and icon remain
    // hidden.
    const std::optional<IPersonalizationMasteries::Requirement> requirement =
        masteries && UnlockablePersonalization ? masteries->GetRequirement(*UnlockablePersonalization) : std::nullopt;
    if (requirement) {
        const std::optional<std::string> format = Engine::Terms::TryTranslate("AvatarCustomization/UnlockRequirement");
        // The requirement line is added only when its term has a translation; the track, marker,
        // colour and icon below do not depend on it.
        if (format) {
            text += "\n" +
                    Engine::Culture::Current().FormatComposite(*format, requirement->masteryName, requirement->level);
        }
        if (bubbleProgress) {
            bubbleProgress->SetActive(true);
        }
        if (bubbleProgressMarker) {
            bubbleProgressMarker->SetPercentPosition(requirement->progress, Engine::RectTransform::Axis::Horizontal);
        }
        if (bubbleProgressFill) {
            bubbleProgressFill->SetColor(requirement->color);
        }
        if (HoveredPersonalizationMasteryIcon && requirement->icon) {
            HoveredPersonalizationMasteryIcon->SetSprite(requirement->icon);
            HoveredPersonalizationMasteryIcon->GetGameObject()->SetActive(true);
        }
    }
    if (HoveredPersonalizationMastery) {
        HoveredPersonalizationMastery->SetText(text);
    }
}

void PersonalizationSetter::ResetChroma(AvatarRender* render, PersonalizationType personalizationType, int type,
                                        int value) {
    // Only accessories and their chromas number their types as accessory types: a nose preset's type 4 is not the
    // hair's.
    if (render == nullptr ||
        (personalizationType != PersonalizationType::Accessory && personalizationType != PersonalizationType::Chroma)) {
        return;
    }
    for (const std::shared_ptr<AccessoriesListReference>& reference : render->accessoriesLists) {
        const std::shared_ptr<AccessoriesList> list = reference ? reference->Value() : nullptr;
        // Types are compared as integers because the caller's type is a plain int. The first list
        // that matches decides the outcome, as each path after this test returns.
        if (!list || static_cast<int>(list->type) != type) {
            continue;
        }
        // In a list of 12 items, positions 0 to 11 pass and 12 leaves the chromas untouched. The
        // check must come before the cast to size_t, which would turn -1 into a huge index.
        if (value < 0 || value >= static_cast<int>(list->personalizations.size())) {
            return;
        }
        const std::shared_ptr<AccessoryReference>& item = list->personalizations[static_cast<std::size_t>(value)];
        const std::shared_ptr<Accessory> accessory = item ? item->Value() : nullptr;
        if (accessory && !accessory->chromas.empty()) {
            render->SetChroma(0, list->type, false);
        }
        return;
    }
}

void PersonalizationSetter::SetPersonalization(bool playSound) {
    // A refused item stops here, before the chroma reset and the sound, so nothing on the avatar
    // changes and only the bubble reacts.
    if (!IsItemAuthorizedApp()) {
        return;
    }
    AvatarRender* render = Render();
    // The reset to chroma 0 comes before Apply. In the opposite order it would follow the equip
    // and could replace a chroma that was just chosen.
    ResetChroma(render, personalizationType, type, value);
    if (playSound) {
        // Plays before the renderer is asked to equip, so the sound does not depend on the outcome
        // of Apply.
        PlayValidationSound();
    }
    if (render != nullptr) {
        Apply(*render);
    }
}

void PersonalizationSetter::PlayValidationSound() const {
    AvatarCustomizationSFX* sounds = AvatarCustomizationSFX::Instance();
    if (sounds == nullptr) {
        return;
    }
    switch (personalizationType) {
        case PersonalizationType::Title:
            sounds->ValidateTitle();
            break;
        case PersonalizationType::Chroma:
            sounds->ValidateChroma();
            break;
        case PersonalizationType::Animation:
            sounds->ValidateAnimation();
            break;
        case PersonalizationType::Skin:
            sounds->ValidateAsset();
            break;
        default:
            // Accessories, blend shapes and base items reach this branch. Choosing the empty entry
            // takes something off, so it gets the unequip sound; the flag dates from the last
            // ReadState.
            if (IsEmpty) {
                sounds->Unequip();
            } else {
                sounds->ValidateAsset();
            }
            break;
    }
}

void PersonalizationSetter::Apply(AvatarRender& render) {
    // Unlike the other two checks, this one passes true as the fourth argument. It runs before the
    // equip call, so it sees what was worn until then.
    const auto removed = render.CheckIncompatibilities(value, personalizationType, type, true, false);
    IsIncompatible = !removed.empty();
    // When the renderer refuses, the avatar is not marked as modified and OnEquipped is not
    // raised. On success the worn flag is not written here; it follows from the equip event.
    if (!render.SetPersonalization(personalizationType, value, type, false)) {
        return;
    }
    if (isAvatarModified) {
        isAvatarModified->SetValue(true);
    }
    OnEquipped.Raise(this);
}

void PersonalizationSetter::SetIsSelectedPersonalization(int index, PersonalizationType kind, int enumType) {
    // A skin button is marked as not worn on any equip event, whatever its kind, type or index.
    if (personalizationType == PersonalizationType::Skin) {
        SetIsEquipped(false);
        return;
    }
    // Events for other lists are ignored. For a button at value 3, an event of its own kind and
    // type with index 3 marks it worn, while index 5 clears it, which is how the previously worn
    // button loses its mark.
    if (kind == personalizationType && enumType == type) {
        SetIsEquipped(index == value);
    }
}

void PersonalizationSetter::OnScrollEnded() {
    // The border and gradient material wait for the end of the scroll; OnDeselect takes them away
    // again.
    if (border) {
        border->SetActive(true);
    }
    if (gradientMaterial) {
        for (const Engine::Ref<Engine::Image>& gradient : gradientImages) {
            if (gradient) {
                gradient->SetMaterial(gradientMaterial);
            }
        }
    }
}

void PersonalizationSetter::OnSelect(Engine::BaseEventData&) {
    // Selecting counts as seeing the item, so the renderer's record is cleared at once. The
    // animator is left alone and the marker stays visible until OnDeselect. New chromas do not
    // enter this branch and keep their own flag.
    if (IsNew) {
        if (AvatarRender* render = Render()) {
            render->SetNew(value, personalizationType, type, false);
        }
        WasNew = true;
        IsNew = false;
    }
}

void PersonalizationSetter::OnDeselect(Engine::BaseEventData&) {
    OnDeselected.Raise(this);
    if (border) {
        border->SetActive(false);
    }
    // The material is removed only if the list can scroll and is scrolling now; otherwise the
    // gradients keep it. OnScrollEnded puts it back.
    if (autoScroll && autoScroll->CanScroll() && autoScroll->Scrolling() && gradientMaterial) {
        for (const Engine::Ref<Engine::Image>& gradient : gradientImages) {
            if (gradient) {
                gradient->SetMaterial(nullptr);
            }
        }
    }
    if (WasNew) {
        // An item that was itself new loses its marker here. With unseen chromas the marker stays
        // lit, although WasNew is cleared in both cases.
        if (buttonAnimator && !HasNewChromas) {
            buttonAnimator->SetBool(NewKey(), false);
        }
        WasNew = false;
    }
    if (infoBulle) {
        infoBulle->SetActive(false);
    }
}

void PersonalizationSetter::OnGet() {
    // The event is static and not tied to one renderer, so a button taken from the pool hears each
    // change and relies on the filter in the handler.
    AvatarRender::OnSetEquippedPersonalization().Subscribe(this, &PersonalizationSetter::SetIsSelectedPersonalization);
}

void PersonalizationSetter::OnRelease() {
    // Must name the same object and method as OnGet. A button left subscribed would go on changing
    // its worn flag while it lies in the pool.
    AvatarRender::OnSetEquippedPersonalization().Unsubscribe(this,
                                                             &PersonalizationSetter::SetIsSelectedPersonalization);
}

}  // namespace Quorvel::ZR2024
