/*
 * Turns a mastery's step thresholds and its saved record into levels, bar fractions and unlock
 * answers. The fraction methods reach the thresholds in lvlSteps through GetValueNeededLevel,
 * which takes a level counted from 1. Progress comes from two places: the record that SavedData
 * finds in the current save, and the Progression member held in memory. SavedData may append a
 * record, so even a const query can change the save.
 */
#include "game/masteries/zr2024/Mastery.h"

#include <fmt/format.h>

#include "engine/content/terms/Terms.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/core/text/Culture.h"
#include "engine/graphics/textures/Sprite.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "game/terms/Term.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel::ZR2024 {

void Mastery::Describe(Engine::TypeBuilder<Mastery>& type) {
    type.Field("Id", &Mastery::Id);
    type.Field("Info", &Mastery::Info);
    type.Field("Category", &Mastery::Category);
    type.Field("color", &Mastery::color);
    type.Field("icons", &Mastery::icons);
    type.Field("lvlSteps", &Mastery::lvlSteps);
    type.Field("Progression", &Mastery::Progression);
}

std::shared_ptr<MasterySavedData> Mastery::SavedData() const {
    std::vector<std::shared_ptr<MasterySavedData>>& records = CurrentSave().saveSharedReadable.masteriesSavedData;
    for (const std::shared_ptr<MasterySavedData>& record : records) {
        // Empty entries are skipped, and with duplicate ids the first record wins.
        if (record && record->id == Id) {
            savedData = record;
            return record;
        }
    }
    auto created = std::make_shared<MasterySavedData>();
    created->id = Id;
    created->currentLevel = 1;
    created->currentProgress = 0.0f;
    // The save's list and the caller share this record, so a change made through the returned
    // pointer reaches the save.
    records.push_back(created);
    savedData = created;
    return created;
}

std::string Mastery::Name() const {
    if (Category != MasteryCategory::ZRMA) {
        return Term(fmt::format("Mastery/Title_{}", Id), Engine::Edition::ZR2024).Localized();
    }
    // Seasonal masteries share one term, a composite format that takes the season number. Without
    // the facade, its seasons or a match for this Id, the format is returned unfilled.
    const std::string format = Term("Mastery/Title_20", Engine::Edition::ZR2024).Localized();
    PlayfabInstance* facade = PlayfabInstance::Instance(Engine::Edition::ZR2024);
    const auto seasons = facade ? facade->Seasons() : nullptr;
    if (!seasons) {
        return format;
    }
    for (const auto& season : seasons->FutureSeasons()) {
        if (season && season->SeasonMasteryId() == Id) {
            // A translation with a malformed placeholder must not break the caller, so the raw
            // format stands in for the title.
            try {
                return Engine::Culture::Current().FormatComposite(format, season->SeasonNumber());
            } catch (const std::exception& error) {
                Engine::Log::Error(fmt::format("[Mastery.Name] {}", error.what()));
                return format;
            }
        }
    }
    return format;
}

bool Mastery::IsSucceed(int stepIndex) const {
    // Step 0 counts as done from level 2, step 1 from level 3.
    return SavedData()->currentLevel >= stepIndex + 2;
}

int Mastery::GetValueNeededLevel(int level) const {
    if (level < 2) {
        return 0;
    }
    // Level 3 asks for level index 2, which ValueNeeded maps to lvlSteps[1], the second step.
    return ValueNeeded(level - 1);
}

int Mastery::ValueNeeded(int levelIndex) const {
    const int step = levelIndex - 1;
    if (step < 0 || step >= static_cast<int>(lvlSteps.size())) {
        return -1;
    }
    return lvlSteps[static_cast<std::size_t>(step)].valueNeeded;
}

// With thresholds of 100 and 300 around the level, a progress of 150 gives 50 / 200 = 0.25. The
// result is not clamped, so progress outside the two thresholds falls outside 0 to 1.
float Mastery::Fraction(float progress, int level) const {
    const float lower = static_cast<float>(GetValueNeededLevel(level));
    const float upper = static_cast<float>(GetValueNeededLevel(level + 1));
    if (upper == lower) {
        return 0.0f;
    }
    return (progress - lower) / (upper - lower);
}

float Mastery::GetProgressProgressBar() const {
    const std::shared_ptr<MasterySavedData> saved = SavedData();
    // Must come before Fraction: at the maximum level the next threshold would be the -1 of a
    // missing step.
    if (saved->currentLevel >= MaxLevel()) {
        return 1.0f;
    }
    if (saved->currentProgress == 0.0f) {
        return 0.0f;
    }
    return Fraction(saved->currentProgress, saved->currentLevel);
}

float Mastery::GetCurrentProgressResult() const {
    if (Progression.currentLevel == MaxLevel()) {
        return 1.0f;
    }
    if (SavedData()->currentProgress == 0.0f) {
        return 0.0f;
    }
    return Fraction(Progression.currentProgress, Progression.currentLevel);
}

// Goes the other way from Fraction: between thresholds of 100 and 300, a p of 0.25 gives 150. At
// the maximum level p is ignored and the last threshold is returned, or 0 for a mastery without
// steps.
float Mastery::GetProgressResult(float p) const {
    const int current = Progression.currentLevel;
    if (current >= MaxLevel()) {
        return static_cast<float>(GetValueNeededLevel(MaxLevel()));
    }
    const float lower = static_cast<float>(GetValueNeededLevel(current));
    const float upper = static_cast<float>(GetValueNeededLevel(current + 1));
    return lower + (upper - lower) * p;
}

bool Mastery::HasUnlockedPersonalization(std::int32_t packageID) const {
    for (const LevelStep& step : lvlSteps) {
        if (step.packageID == packageID) {
            // Compares saved progress, not the saved level, with the threshold. The first step
            // that carries the package decides, even if a later one repeats it.
            return SavedData()->currentProgress >= static_cast<float>(step.valueNeeded);
        }
    }
    return false;
}

std::shared_ptr<Mastery> Mastery::Clone() const {
    auto copy = std::make_shared<Mastery>();
    copy->Id = Id;
    copy->Info = Info;
    copy->Category = Category;
    copy->color = color;
    copy->icons = icons;
    copy->lvlSteps = lvlSteps;
    // The clone points to the same record as the save, so later changes to that record show in
    // both. Progression is not copied and keeps its default.
    copy->savedData = SavedData();
    return copy;
}

}  // namespace Quorvel::ZR2024
