/*
 * Decides whether a 2024 item is locked and whether it is still valid to offer. Locked asks the
 * masteries manager first and falls back on the story rule; IsValid builds on Locked and adds the
 * season check. Both read outside state on each call and cache nothing, so answers can change
 * between calls.
 */
#include "avatar/personalization/zr2024/UnlockablePersonalization.h"

#include <algorithm>

#include "avatar/personalization/zr2024/IPersonalizationMasteries.h"
#include "avatar/personalization/zr2024/PersonalizationVariables.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/seasons/SeasonSkuConfig.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<PersonalizationVariable> c_PersonalizationVariableType(
    "ZR2024.Quorvel.PersonalizationVariable");

}  // namespace

void UnlockablePersonalization::Describe(Engine::TypeBuilder<UnlockablePersonalization>& type) {
    type.Field("PersonalizationID", &UnlockablePersonalization::PersonalizationID);
    type.Field("Tags", &UnlockablePersonalization::Tags);
    type.Field("IsEmpty", &UnlockablePersonalization::IsEmpty);
    type.Field("IsStorySpecific", &UnlockablePersonalization::IsStorySpecific);
}

std::optional<std::string> UnlockablePersonalization::Localized() const {
    return Engine::Terms::TryTranslate("AvatarCustomization/Items/" + PersonalizationID);
}

bool UnlockablePersonalization::Locked() const {
    if (const auto masteries = IPersonalizationMasteries::Instance()) {
        const auto mastery = masteries->GetMasteryFromUnlockablePersonalization(*this);
        const auto package = masteries->GetPackageFromUnlockablePersonalization(*this);
        // Both ids are needed to ask about progress. When they are found, the mastery alone
        // decides, even for a story item; with just one of them, the story rule below applies.
        if (mastery && package) {
            return !masteries->HasUnlockedPersonalization(mastery->id, *package);
        }
    }
    if (!IsStorySpecific) {
        return false;
    }
    const auto& selected = CurrentSave().saveSharedReadable.selectedLooksSavedData;
    // A story item counts as locked while the save has no list of selected looks, or the list
    // lacks its identifier.
    return !selected || std::find(selected->begin(), selected->end(), PersonalizationID) == selected->end();
}

bool UnlockablePersonalization::IsValid() const {
    if (!Locked()) {
        return true;
    }
    const auto masteries = IPersonalizationMasteries::Instance();
    const auto mastery = masteries ? masteries->GetMasteryFromUnlockablePersonalization(*this) : std::nullopt;
    // A locked item stays valid unless a seasonal mastery grants it, as a lasting mastery can
    // still be advanced.
    if (!mastery || !mastery->seasonal) {
        return true;
    }
    const auto seasons = IPersonalizationMasteries::SeasonsSkuConfig();
    const auto current = seasons ? seasons->CurrentSeason() : nullptr;
    // With seasonal mastery 7, the item is valid while the current season's mastery is 7, and
    // invalid when it is 8 or no season is known.
    return current && current->SeasonMasteryId() == mastery->id;
}

}  // namespace Quorvel::ZR2024
