/*
 * Pairs each interface sound's event reference with a one-line method that passes it to the
 * inherited `PlaySFX`. The second argument is the only choice a method makes: true marks a sound
 * that gives way when another has just played, false one that does not. The colour row, for
 * example, gets the object from `Instance()`, tests it for null and picks the method by the kind
 * of button reached. The methods only read the references and keep no state of their own.
 */
#pragma once

#include "engine/audio/events/EventReference.h"
#include "game/sound/scene/BaseSceneSFX.h"

namespace Quorvel {

/// The interface sounds of the 2025 customisation screens, one operation per event; the layouts' controls call them
/// and the screens reach them through the instance. Navigation sounds stay silent right after another sound, so
/// entering a list does not click twice. Main thread only.
class AvatarCustomizationSFX : public BaseSceneSFX<AvatarCustomizationSFX> {
public:
    static void Describe(Engine::TypeBuilder<AvatarCustomizationSFX>& type);

    // False keeps this sound out of the rule that silences navigation, so it is requested even
    // directly after another one.
    void ToRandom() { PlaySFX(toRandom, false); }
    void NavigateCategories() { PlaySFX(navigateCategories, true); }
    void ValidateCategory() { PlaySFX(validateCategory, false); }
    void BackSubCategories() { PlaySFX(backSubCategories, false); }
    void NavigateSubCategories() { PlaySFX(navigateSubCategories, true); }
    void ValidateSubCategory() { PlaySFX(validateSubCategory, false); }
    void BackAssets() { PlaySFX(backAssets, false); }
    void NavigateAssets() { PlaySFX(navigateAssets, true); }
    void ValidateAsset() { PlaySFX(validateAsset, false); }
    void NavigateLocked() { PlaySFX(navigateLocked, true); }
    void ValidateLocked() { PlaySFX(validateLocked, false); }
    void NavigateTitles() { PlaySFX(navigateTitles, true); }
    void ValidateTitle() { PlaySFX(validateTitle, false); }
    void BackColors() { PlaySFX(backColors, false); }
    // Passes true although it is not a navigation sound, so it too gives way to one that has just
    // played; `ShowAreYouSure` passes false.
    void ShowColors() { PlaySFX(showColors, true); }
    void NavigateColors() { PlaySFX(navigateColors, true); }
    // Unlike `ValidateCategory` or `ValidateAsset`, validating a colour or a chroma passes true,
    // and so does `Unequip`. Going by the method's name alone would give these the wrong flag.
    void ValidateColor() { PlaySFX(validateColor, true); }
    void NavigateChromas() { PlaySFX(navigateChromas, true); }
    void ValidateChroma() { PlaySFX(validateChroma, true); }
    void Unequip() { PlaySFX(unequip, true); }
    void ValidateIncompatible() { PlaySFX(validateIncompatible, false); }
    void CancelIncompatible() { PlaySFX(cancelIncompatible, false); }
    void SaveAndQuit() { PlaySFX(saveAndQuit, false); }
    void QuitNoChanges() { PlaySFX(quitNoChanges, false); }
    void ShowAreYouSure() { PlaySFX(showAreYouSure, false); }
    void NavigateAreYouSure() { PlaySFX(navigateAreYouSure, true); }
    void ValidateAreYouSure() { PlaySFX(validateAreYouSure, false); }
    void CancelAreYouSure() { PlaySFX(cancelAreYouSure, false); }

    // Each reference is read by one method, the one of the same name with a capital first letter,
    // so replacing an event changes a single operation.
    Engine::Audio::EventReference toRandom;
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
    Engine::Audio::EventReference navigateTitles;
    Engine::Audio::EventReference validateTitle;
    Engine::Audio::EventReference backColors;
    Engine::Audio::EventReference showColors;
    Engine::Audio::EventReference navigateColors;
    Engine::Audio::EventReference validateColor;
    Engine::Audio::EventReference navigateChromas;
    Engine::Audio::EventReference validateChroma;
    Engine::Audio::EventReference unequip;
    Engine::Audio::EventReference validateIncompatible;
    Engine::Audio::EventReference cancelIncompatible;
    Engine::Audio::EventReference saveAndQuit;
    Engine::Audio::EventReference quitNoChanges;
    Engine::Audio::EventReference showAreYouSure;
    Engine::Audio::EventReference navigateAreYouSure;
    Engine::Audio::EventReference validateAreYouSure;
    Engine::Audio::EventReference cancelAreYouSure;
};

}  // namespace Quorvel
