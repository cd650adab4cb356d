/*
 * Gives the 2024 customisation screens one call per interface sound. Each method passes its own
 * event reference and a fixed flag to the base class's `PlaySFX`, so a screen names the action and
 * knows neither the event nor the flag. The class adds no state beyond the references, and the
 * calls need no order among themselves.
 */
#pragma once

#include "engine/audio/events/EventReference.h"
#include "game/sound/scene/BaseSceneSFX.h"

namespace Quorvel::ZR2024 {

/// The interface sounds of the 2024 customisation screens, with the look-name, skin, animation and colour-slider
/// events of that line. Without a sound manager it plays nothing. Main thread only.
class AvatarCustomizationSFX : public Quorvel::BaseSceneSFX<AvatarCustomizationSFX> {
public:
    static void Describe(Engine::TypeBuilder<AvatarCustomizationSFX>& type);

    // The flag is part of each sound's definition here; callers cannot override it.
    void ToRandom() { PlaySFX(toRandom, false); }
    // All the navigation sounds pass true, whatever list, slider or dialogue they belong to.
    void NavigateLookName() { PlaySFX(navigateLookName, true); }
    void ValidateLookName() { PlaySFX(validateLookName, false); }
    void NavigateCategories() { PlaySFX(navigateCategories, true); }
    // Validations do not share one flag: look name, category, sub-category, title and the
    // confirmation pass false, while asset, skin, animation, chroma, locked and incompatible pass
    // true. Check the single line before relying on a pattern.
    void ValidateCategory() { PlaySFX(validateCategory, false); }
    void BackSubCategories() { PlaySFX(backSubCategories, false); }
    void NavigateSubCategories() { PlaySFX(navigateSubCategories, true); }
    void ValidateSubCategory() { PlaySFX(validateSubCategory, false); }
    // The sounds for going back pass false, here as for sub-categories and colours.
    void BackAssets() { PlaySFX(backAssets, false); }
    void NavigateAssets() { PlaySFX(navigateAssets, true); }
    void ValidateAsset() { PlaySFX(validateAsset, true); }
    void NavigateLocked() { PlaySFX(navigateLocked, true); }
    // Trying a locked item has its own event, apart from `ValidateAsset`, so the screen has to
    // know the item's state before it picks the call. `ValidateIncompatible` is the same kind of
    // case.
    void ValidateLocked() { PlaySFX(validateLocked, true); }
    void NavigateSkins() { PlaySFX(navigateSkins, true); }
    void ValidateSkin() { PlaySFX(validateSkin, true); }
    void NavigateAnimations() { PlaySFX(navigateAnimations, true); }
    void ValidateAnimation() { PlaySFX(validateAnimation, true); }
    void NavigateTitles() { PlaySFX(navigateTitles, true); }
    void ValidateTitle() { PlaySFX(validateTitle, false); }
    void BackColors() { PlaySFX(backColors, false); }
    void ShowColors() { PlaySFX(showColors, false); }
    void NavigateColors() { PlaySFX(navigateColors, true); }
    void NavigateColorSlider() { PlaySFX(navigateColorSlider, true); }
    // Changing a slider's value is a separate event from moving on to a slider, which is
    // `NavigateColorSlider`.
    void UpdateColorSlider() { PlaySFX(updateColorSlider, true); }
    void NavigateChromas() { PlaySFX(navigateChromas, true); }
    void ValidateChroma() { PlaySFX(validateChroma, true); }
    void Unequip() { PlaySFX(unequip, true); }
    void ValidateIncompatible() { PlaySFX(validateIncompatible, true); }
    // Leaving has two sounds, one with a save and one without changes; the caller decides which
    // applies.
    void SaveAndQuit() { PlaySFX(saveAndQuit, false); }
    void QuitNoChanges() { PlaySFX(quitNoChanges, false); }
    void ShowAreYouSure() { PlaySFX(showAreYouSure, false); }
    void NavigateAreYouSure() { PlaySFX(navigateAreYouSure, true); }
    void ValidateAreYouSure() { PlaySFX(validateAreYouSure, false); }
    void CancelAreYouSure() { PlaySFX(cancelAreYouSure, false); }

    // Every reference pairs with the method of the same name in upper camel case. A new sound
    // needs both, and the method must pass its own field, since a mix-up still compiles and plays
    // another action's event.
    Engine::Audio::EventReference toRandom;
    Engine::Audio::EventReference navigateLookName;
    Engine::Audio::EventReference validateLookName;
    Engine::Audio::EventReference navigateCategories;
    Engine::Audio::EventReference validateCategory;
    Engine::Audio::EventReference backSubCategories;
    Engine::Audio::EventReference navigateSubCategories;
    Engine::Audio::EventReference validateSubCategory;
    Engine::Audio::EventReference backAssets;
    Engine::Audio::EventReference navigateAssets;
    Engine::Audio::EventReference validateAsset;
    Engine::Audio::EventReference navigateLocked;
    Engine::Audio::EventReference validateLocked;
    Engine::Audio::EventReference navigateSkins;
    Engine::Audio::EventReference validateSkin;
    Engine::Audio::EventReference navigateAnimations;
    Engine::Audio::EventReference validateAnimation;
    Engine::Audio::EventReference navigateTitles;
    Engine::Audio::EventReference validateTitle;
    Engine::Audio::EventReference backColors;
    Engine::Audio::EventReference showColors;
    Engine::Audio::EventReference navigateColors;
    Engine::Audio::EventReference navigateColorSlider;
    Engine::Audio::EventReference updateColorSlider;
    Engine::Audio::EventReference navigateChromas;
    Engine::Audio::EventReference validateChroma;
    Engine::Audio::EventReference unequip;
    Engine::Audio::EventReference validateIncompatible;
    Engine::Audio::EventReference saveAndQuit;
    Engine::Audio::EventReference quitNoChanges;
    Engine::Audio::EventReference showAreYouSure;
    Engine::Audio::EventReference navigateAreYouSure;
    Engine::Audio::EventReference validateAreYouSure;
    Engine::Audio::EventReference cancelAreYouSure;
};

}  // namespace Quorvel::ZR2024
