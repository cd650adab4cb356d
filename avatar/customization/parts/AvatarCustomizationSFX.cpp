/*
 * Publishes each sound event of the class, and the method that plays it, to the engine's type
 * system under a text name. A registration object ties the class to its own name, and `Describe`
 * lists twenty-eight fields followed by twenty-eight methods in the same order. Nothing is played
 * here: a caller that finds a method by name lands in a one-line method of the header, which hands
 * the matching field to `PlaySFX`. Each sound therefore rests on four things that have to agree:
 * the field, the method and an entry here for each of the two.
 */
#include "avatar/customization/parts/AvatarCustomizationSFX.h"

namespace Quorvel {
namespace {

// A namespace-scope object, so its constructor runs during static initialisation and no other code
// has to call it. The name is plain text that the compiler cannot check against the class;
// renaming the class leaves it as it is.
const Engine::Registered<AvatarCustomizationSFX> c_AvatarCustomizationSFXType("Quorvel.AvatarCustomizationSFX");

}  // namespace

void AvatarCustomizationSFX::Describe(Engine::TypeBuilder<AvatarCustomizationSFX>& type) {
    // The compiler checks the member pointer but not the string beside it, so a misspelt name
    // still builds. Field names start in lower case and method names in upper case: `toRandom` is
    // the event, `ToRandom` the call that plays it.
    type.Field("toRandom", &AvatarCustomizationSFX::toRandom);
    type.Field("navigateCategories", &AvatarCustomizationSFX::navigateCategories);
    type.Field("validateCategory", &AvatarCustomizationSFX::validateCategory);
    type.Field("backSubCategories", &AvatarCustomizationSFX::backSubCategories);
    type.Field("navigateSubCategories", &AvatarCustomizationSFX::navigateSubCategories);
    type.Field("validateSubCategory", &AvatarCustomizationSFX::validateSubCategory);
    type.Field("backAssets", &AvatarCustomizationSFX::backAssets);
    type.Field("navigateAssets", &AvatarCustomizationSFX::navigateAssets);
    type.Field("validateAsset", &AvatarCustomizationSFX::validateAsset);
    type.Field("navigateLocked", &AvatarCustomizationSFX::navigateLocked);
    type.Field("validateLocked", &AvatarCustomizationSFX::validateLocked);
    type.Field("navigateTitles", &AvatarCustomizationSFX::navigateTitles);
    type.Field("validateTitle", &AvatarCustomizationSFX::validateTitle);
    type.Field("backColors", &AvatarCustomizationSFX::backColors);
    type.Field("showColors", &AvatarCustomizationSFX::showColors);
    type.Field("navigateColors", &AvatarCustomizationSFX::navigateColors);
    type.Field("validateColor", &AvatarCustomizationSFX::validateColor);
    type.Field("navigateChromas", &AvatarCustomizationSFX::navigateChromas);
    type.Field("validateChroma", &AvatarCustomizationSFX::validateChroma);
    type.Field("unequip", &AvatarCustomizationSFX::unequip);
    type.Field("validateIncompatible", &AvatarCustomizationSFX::validateIncompatible);
    type.Field("cancelIncompatible", &AvatarCustomizationSFX::cancelIncompatible);
    type.Field("saveAndQuit", &AvatarCustomizationSFX::saveAndQuit);
    type.Field("quitNoChanges", &AvatarCustomizationSFX::quitNoChanges);
    type.Field("showAreYouSure", &AvatarCustomizationSFX::showAreYouSure);
    type.Field("navigateAreYouSure", &AvatarCustomizationSFX::navigateAreYouSure);
    type.Field("validateAreYouSure", &AvatarCustomizationSFX::validateAreYouSure);
    type.Field("cancelAreYouSure", &AvatarCustomizationSFX::cancelAreYouSure);
    // Every method listed takes no argument and returns nothing, so a caller that knows only the
    // name has nothing else to supply. The entries do not follow from the field block: a new sound
    // has to be added to both.
    type.Method("ToRandom", &AvatarCustomizationSFX::ToRandom);
    type.Method("NavigateCategories", &AvatarCustomizationSFX::NavigateCategories);
    type.Method("ValidateCategory", &AvatarCustomizationSFX::ValidateCategory);
    type.Method("BackSubCategories", &AvatarCustomizationSFX::BackSubCategories);
    type.Method("NavigateSubCategories", &AvatarCustomizationSFX::NavigateSubCategories);
    type.Method("ValidateSubCategory", &AvatarCustomizationSFX::ValidateSubCategory);
    type.Method("BackAssets", &AvatarCustomizationSFX::BackAssets);
    type.Method("NavigateAssets", &AvatarCustomizationSFX::NavigateAssets);
    type.Method("ValidateAsset", &AvatarCustomizationSFX::ValidateAsset);
    type.Method("NavigateLocked", &AvatarCustomizationSFX::NavigateLocked);
    type.Method("ValidateLocked", &AvatarCustomizationSFX::ValidateLocked);
    type.Method("NavigateTitles", &AvatarCustomizationSFX::NavigateTitles);
    type.Method("ValidateTitle", &AvatarCustomizationSFX::ValidateTitle);
    type.Method("BackColors", &AvatarCustomizationSFX::BackColors);
    type.Method("ShowColors", &AvatarCustomizationSFX::ShowColors);
    type.Method("NavigateColors", &AvatarCustomizationSFX::NavigateColors);
    type.Method("ValidateColor", &AvatarCustomizationSFX::ValidateColor);
    type.Method("NavigateChromas", &AvatarCustomizationSFX::NavigateChromas);
    type.Method("ValidateChroma", &AvatarCustomizationSFX::ValidateChroma);
    type.Method("Unequip", &AvatarCustomizationSFX::Unequip);
    type.Method("ValidateIncompatible", &AvatarCustomizationSFX::ValidateIncompatible);
    type.Method("CancelIncompatible", &AvatarCustomizationSFX::CancelIncompatible);
    type.Method("SaveAndQuit", &AvatarCustomizationSFX::SaveAndQuit);
    type.Method("QuitNoChanges", &AvatarCustomizationSFX::QuitNoChanges);
    type.Method("ShowAreYouSure", &AvatarCustomizationSFX::ShowAreYouSure);
    type.Method("NavigateAreYouSure", &AvatarCustomizationSFX::NavigateAreYouSure);
    type.Method("ValidateAreYouSure", &AvatarCustomizationSFX::ValidateAreYouSure);
    type.Method("CancelAreYouSure", &AvatarCustomizationSFX::CancelAreYouSure);
}

}  // namespace Quorvel
