/*
 * Combines a mastery's content definition with its record in the current save to answer for
 * levels, thresholds, fractions, icons and unlock text. Step 0 of `levelSteps` leads to the level
 * after `StartLevel`, and the fraction methods turn levels into thresholds through
 * `GetValueNeededLevel`. Saved values come through `SavedData`, which may append a record, so even
 * const queries can change the save. Season questions go to the online facade and have to cope
 * with its absence.
 */
#include "game/masteries/Mastery.h"

#include <fmt/format.h>

#include "engine/content/terms/Terms.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/core/text/Culture.h"
#include "engine/graphics/textures/Sprite.h"
#include "game/rewards/MasteriesPackagesList.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

constexpr int c_FestMode = static_cast<int>(GameModes::Fest);

std::shared_ptr<MultiplayerShared::SeasonSkuConfig> Seasons2025() {
    PlayfabInstance* facade = PlayfabInstance::Instance(Engine::Edition::ZR2025);
    return facade ? facade->Seasons() : nullptr;
}

}  // namespace

void Mastery::Describe(Engine::TypeBuilder<Mastery>& type) {
    type.Field("id", &Mastery::m_ID);
    type.Field("name", &Mastery::name);
    type.Field("category", &Mastery::category);
    type.Field("subCategory", &Mastery::subCategory);
    type.Field("details", &Mastery::details);
    type.Field("color", &Mastery::color);
    type.Field("StartLevel", &Mastery::StartLevel);
    type.Field("icon", &Mastery::icon);
    type.Field("levelIcons", &Mastery::levelIcons);
    type.Field("levelSteps", &Mastery::levelSteps);
    type.Field("Progression", &Mastery::Progression);
    type.Field("NameLoc", &Mastery::NameLoc);
}

// Never returns null. The first non-null record with this id wins, and the pointer is shared with
// the save's list, so a change made through it changes the save.
std::shared_ptr<MasterySavedData> Mastery::SavedData() const {
    std::vector<std::shared_ptr<MasterySavedData>>& records = CurrentSave().saveSharedReadable.masteriesData;
    for (const std::shared_ptr<MasterySavedData>& record : records) {
        if (record && record->id == m_ID) {
            _savedData = record;
            return record;
        }
    }
    auto created = std::make_shared<MasterySavedData>();
    created->id = m_ID;
    created->level = StartLevel;
    created->progress = 0.0f;
    records.push_back(created);
    _savedData = created;
    return created;
}

// Only the ZRMA category depends on the season; such a mastery fails without a facade, season data
// or a running season.
bool Mastery::IsForCurrentSeason() const {
    if (category != Category::ZRMA) {
        return true;
    }
    const auto seasons = Seasons2025();
    const auto season = seasons ? seasons->CurrentSeason() : nullptr;
    return season && season->MasteryId == m_ID;
}

// `theme` is written even when the result is false, so a caller must test the result before using
// it. The next two methods work the same way.
bool Mastery::TryGetTheme(Theme& theme) const {
    theme = static_cast<Theme>(subCategory);
    return category == Category::Theme;
}

bool Mastery::TryGetMode(GameModes& mode) const {
    mode = static_cast<GameModes>(subCategory);
    return category == Category::Mode;
}

bool Mastery::TryGetStageType(MultiplayerShared::StageType& stageType) const {
    stageType = static_cast<MultiplayerShared::StageType>(details);
    return category == Category::Mode && subCategory == c_FestMode;
}

// The start level has no step, hence the extra 1 in the index. With `StartLevel` 1 and three
// steps, `MaxLevel` is 4: level 2 reads step 0 and level 4 reads step 2.
int Mastery::GetValueNeededLevel(int level) const {
    if (level > StartLevel && level <= MaxLevel()) {
        return levelSteps[static_cast<std::size_t>(level - StartLevel - 1)].valueNeeded;
    }
    Engine::Log::Warning(fmt::format("[Mastery.GetValueNeededLevel] Mastery {} cannot reach level {}", name, level));
    return -1;
}

std::optional<float> Mastery::Fraction(float progress, int level) const {
    const float lower = static_cast<float>(GetValueNeededLevel(level));
    const float upper = static_cast<float>(GetValueNeededLevel(level + 1));
    // Equal thresholds, including two -1 answers for levels out of range, give none instead of a
    // division by zero. With thresholds 10 and 30, progress 15 gives 5 / 20 = 0.25; the result is
    // not clamped.
    if (upper == lower) {
        return std::nullopt;
    }
    return (progress - lower) / (upper - lower);
}

float Mastery::GetProgressProgressBar() const {
    const std::shared_ptr<MasterySavedData> saved = SavedData();
    // Has to come before `Fraction`: at the maximum there is no next threshold, and the -1
    // returned for it would distort the result.
    if (saved->level >= MaxLevel()) {
        return 1.0f;
    }
    if (saved->progress == 0.0f) {
        return 0.0f;
    }
    // A level below the start has no thresholds on either side; it shows as empty.
    return Fraction(saved->progress, saved->level).value_or(0.0f);
}

Mastery::ProgressionInfo Mastery::GetProgressionInfo(std::int32_t packageID) const {
    for (std::size_t step = 0; step < levelSteps.size(); ++step) {
        if (levelSteps[step].packageID == packageID) {
            // With `StartLevel` 1, a package on step 2 belongs to level 1 + 2 + 1 = 4. The first
            // matching step wins.
            return {StartLevel + static_cast<int>(step) + 1, static_cast<float>(levelSteps[step].valueNeeded)};
        }
    }
    return {};
}

bool Mastery::HasUnlockedPersonalization(std::int32_t packageID) const {
    for (const LevelStep& step : levelSteps) {
        if (step.packageID == packageID) {
            // Progress is compared with the threshold directly; the saved level plays no part.
            return SavedData()->progress >= static_cast<float>(step.valueNeeded);
        }
    }
    return false;
}

Engine::Ref<Engine::Sprite> Mastery::GetIconForLevel(int level) const {
    const int count = static_cast<int>(levelIcons.size());
    // Icons begin at `StartLevel` itself, one level earlier than the steps: with `StartLevel` 1,
    // level 1 takes icon 0 and level 2 takes icon 1. Any other level falls back to the first icon.
    if (level >= StartLevel && level < StartLevel + count) {
        return levelIcons[static_cast<std::size_t>(level - StartLevel)];
    }
    if (!levelIcons.empty()) {
        return levelIcons.front();
    }
    Engine::Log::Warning(fmt::format("[Mastery.GetIconForLevel] Mastery {} has no icon", name));
    return nullptr;
}

Engine::Ref<Engine::Sprite> Mastery::GetIconForCurrentLevel() const {
    return GetIconForLevel(SavedData()->level);
}

Engine::Ref<Engine::Sprite> Mastery::GetIconForCusto(std::int32_t custoID) const {
    const auto packages = DataAssets::Collections::MasteriesPackagesList::GetInstance();
    if (!packages) {
        return nullptr;
    }
    if (const auto package = packages->TryGetPackageForCusto(custoID)) {
        return GetIconForLevel(GetProgressionInfo(package->ID()).level);
    }
    return levelIcons.empty() ? nullptr : levelIcons.front();
}

std::string Mastery::GetRequirementTextForLevel(int level) const {
    if (category == Category::ZRMA) {
        const auto seasons = Seasons2025();
        bool known = false;
        if (seasons) {
            for (const auto& season : seasons->Seasons) {
                known = known || (season && season->Id == m_ID);
            }
        }
        if (!known) {
            return Engine::Terms::TryTranslate("AvatarCustomization/UnlockZRMARequirement").value_or("");
        }
    }
    const std::optional<std::string> format = Engine::Terms::TryTranslate("AvatarCustomization/UnlockRequirement");
    if (!format) {
        return "#AvatarCustomization/UnlockRequirement";
    }
    // A translation whose placeholders do not fit can make the formatting throw; the unformatted
    // text is then shown and the error logged.
    try {
        return Engine::Culture::Current().FormatComposite(*format, Localized(), level);
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[Mastery.GetRequirementTextForLevel] {}", error.what()));
        return *format;
    }
}

float Mastery::GetCurrentProgressResult() const {
    if (Progression.currentLevel == MaxLevel()) {
        return 1.0f;
    }
    if (SavedData()->progress == 0.0f) {
        return 0.0f;
    }
    return Fraction(Progression.currentProgress, Progression.currentLevel).value_or(0.0f);
}

float Mastery::GetProgressResult(float p) const {
    const int current = Progression.currentLevel;
    if (current >= MaxLevel()) {
        return static_cast<float>(GetValueNeededLevel(MaxLevel()));
    }
    const float lower = static_cast<float>(GetValueNeededLevel(current));
    const float upper = static_cast<float>(GetValueNeededLevel(current + 1));
    // The inverse of `Fraction`: with thresholds 10 and 30, a `p` of 0.25 gives 10 + 20 * 0.25 =
    // 15.
    return lower + (upper - lower) * p;
}

}  // namespace Quorvel
