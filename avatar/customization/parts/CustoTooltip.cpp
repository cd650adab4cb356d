/*
 * Locked and incompatible items reach the screen the same way: a const lookup builds the text,
 * `Show` activates the object, writes the text and places it, and the caller then switches the
 * icon and the mastery block. Each of the two variants sets both of those parts, so nothing from
 * the other reason stays visible. The locked text comes from the reward manager, the incompatible
 * one from the customisation catalogue. `LateUpdate` repeats the placement, so the tooltip keeps
 * up with a target that moves. The overloads taking the target first forward to those taking it
 * last.
 */
#include "avatar/customization/parts/CustoTooltip.h"

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "engine/core/text/Culture.h"
#include "game/helpers/EnumUtils.h"
#include "game/masteries/Mastery.h"
#include "game/masteries/RewardManager.h"
#include "game/rewards/CareerPackagesList.h"
#include "game/terms/Term.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustoTooltip> c_CustoTooltipType("Quorvel.CustoTooltip");

}  // namespace

void CustoTooltip::Describe(Engine::TypeBuilder<CustoTooltip>& type) {
    type.Field("text", &CustoTooltip::text);
    type.Field("incompatibleIcon", &CustoTooltip::incompatibleIcon);
    type.Field("masteryProgression", &CustoTooltip::masteryProgression);
    type.Field("masteryIcon", &CustoTooltip::masteryIcon);
    type.Field("progressBarFill", &CustoTooltip::progressBarFill);
    type.Field("progressBarPercentPosition", &CustoTooltip::progressBarPercentPosition);
    type.Method("Hide", &CustoTooltip::Hide);
}

// Leaves the incompatibility icon and the mastery block as they were, so a caller that needs them
// in a given state sets them afterwards, as the two variants below do.
void CustoTooltip::Show(const std::string& message, Engine::Transform* target) {
    GetGameObject()->SetActive(true);
    if (text) {
        text->SetText(message);
    }
    _target = target;
    // Places the tooltip at once, without waiting for the next `LateUpdate`, so it does not linger
    // at the previous target.
    FollowTarget();
}

void CustoTooltip::ShowLocked(std::int32_t id, Engine::Transform* target) {
    // The mastery is null for a career item, for an item with no known source and when there is no
    // reward manager; the text is filled in all of these cases.
    const auto [message, mastery] = GetLockedInfo(id);
    Show(message, target);
    if (incompatibleIcon) {
        incompatibleIcon->SetActive(false);
    }
    if (masteryProgression) {
        masteryProgression->SetActive(mastery != nullptr);
    }
    // From here on only the parts inside the mastery block are filled, and that block has just
    // been hidden when there is no mastery.
    if (!mastery) {
        return;
    }
    if (masteryIcon) {
        const Engine::Ref<Engine::Sprite> icon = mastery->GetIconForCurrentLevel();
        masteryIcon->SetSprite(icon);
        // A mastery without an icon for its level hides the image instead of showing an empty one.
        masteryIcon->GetGameObject()->SetActive(icon != nullptr);
    }
    if (progressBarFill) {
        progressBarFill->SetColor(mastery->color);
    }
    if (progressBarPercentPosition) {
        progressBarPercentPosition->SetPercentPosition(mastery->GetProgressProgressBar(),
                                                       Engine::RectTransform::Axis::Horizontal);
    }
}

void CustoTooltip::ShowIncompatible(const std::vector<std::int32_t>& ids, Engine::Transform* target) {
    if (ids.empty()) {
        return;
    }
    Show(GetIncompatibleInfo(ids), target);
    if (incompatibleIcon) {
        incompatibleIcon->SetActive(true);
    }
    if (masteryProgression) {
        masteryProgression->SetActive(false);
    }
}

void CustoTooltip::ShowLocked(Engine::RectTransform* target, std::int32_t custoID) {
    ShowLocked(custoID, target);
}

void CustoTooltip::ShowIncompatible(Engine::RectTransform* target,
                                    const std::optional<std::vector<std::int32_t>>& incompatibilities) {
    // No value leaves the tooltip as it was, just as an empty list does.
    if (incompatibilities) {
        ShowIncompatible(*incompatibilities, target);
    }
}

void CustoTooltip::Hide() {
    GetGameObject()->SetActive(false);
}

std::pair<std::string, std::shared_ptr<Mastery>> CustoTooltip::GetLockedInfo(std::int32_t id) const {
    const Engine::Ref<RewardManager> rewards = RewardManager::Instance();
    if (!rewards) {
        return {c_NoMasteryText, nullptr};
    }
    // Mastery is asked before career, so an item found in both shows the mastery requirement. The
    // text is for the level that grants the item, not for the player's current level.
    if (const std::optional<RewardManager::CustoMastery> grant = rewards->TryGetMasteryForCusto(id);
        grant && grant->mastery) {
        return {grant->mastery->GetRequirementTextForLevel(grant->info.level), grant->mastery};
    }
    if (rewards->CareerPackages && rewards->CareerPackages->ContainsCusto(id)) {
        return {Term("AvatarCustomization/UnlockCareerRequirement", GetEdition()).Localized(), nullptr};
    }
    return {c_NoMasteryText, nullptr};
}

std::string CustoTooltip::GetIncompatibleInfo(const std::vector<std::int32_t>& ids) const {
    if (ids.empty()) {
        return std::string();
    }
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    std::string names;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        CustomizationAssetsDatabase::IndexerElement element;
        // Unknown ids are skipped. Without a catalogue that means all of them, and the term is
        // then formatted with an empty list of names.
        if (!catalogue || !catalogue->TryGetIndexerElement(ids[k], element)) {
            continue;
        }
        // The name is that of the accessory type, not of the item, so two ids of the same type
        // give the same name twice.
        names += EnumUtils::Localized(static_cast<AccessoryType>(element.SubCustoType));
        // The separator looks only one id ahead, so an unknown id in the middle leaves the list without one.
        if (k + 1 < ids.size() && catalogue->ContainsID(ids[k + 1])) {
            names += ", ";
        }
    }
    const std::string format = Term("AvatarCustomization/Incompatible", GetEdition()).Localized();
    try {
        return Engine::Culture::Invariant().FormatComposite(format, names);
    } catch (const Engine::FormatError&) {
        // The format is localised text, so a translation with a malformed placeholder ends here:
        // the player sees the raw sentence without the names and no exception leaves the tooltip.
        return format;
    }
}

void CustoTooltip::LateUpdate() {
    FollowTarget();
}

void CustoTooltip::FollowTarget() {
    // Without a target, as before the first `Show`, the tooltip keeps its position.
    if (!_target) {
        return;
    }
    if (Engine::RectTransform* rect = RectTransform()) {
        rect->SetPosition(_target->Position());
    }
}

}  // namespace Quorvel
