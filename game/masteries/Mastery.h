#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatar/catalogue/ICustoRewards.h"
#include "engine/core/math/Color.h"
#include "engine/core/object/Ref.h"
#include "game/enums/GameEnums.h"
#include "game/masteries/LevelStep.h"
#include "game/seasons/StageType.h"
#include "game/songs/Theme.h"
#include "game/terms/Term.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Quorvel {

struct MasterySavedData;

/// One 2025 progression track: levels from `StartLevel` on, each reached at a threshold of progress and each able to
/// grant a reward package. Content gives the definition; the console writes level and progress into the save, which
/// this reads afresh on every access, so a reloaded save shows at once. Main thread only.
struct Mastery {
    using Category = MasteryCategory;

    static void Describe(Engine::TypeBuilder<Mastery>& type);

    std::int32_t ID() const { return m_ID; }
    void SetID(std::int32_t id) { m_ID = id; }
    int MaxLevel() const { return StartLevel + static_cast<int>(levelSteps.size()); }
    std::string Localized() const { return NameLoc.Localized(); }

    /// The record of this mastery in the current save; one at the start level is appended when there is none.
    std::shared_ptr<MasterySavedData> SavedData() const;

    bool IsForCurrentSeason() const;
    bool TryGetTheme(Theme& theme) const;
    bool TryGetMode(GameModes& mode) const;
    bool TryGetStageType(MultiplayerShared::StageType& stageType) const;

    /// -1, with a warning, for a level outside (StartLevel, MaxLevel].
    int GetValueNeededLevel(int level) const;
    /// The filled fraction of the saved level: 1 at or above the maximum, 0 without progress.
    float GetProgressProgressBar() const;
    struct ProgressionInfo {
        int level = -1;
        float value = -1.0f;
    };
    /// The level that grants a package and its threshold; (-1, -1) when no step grants it.
    ProgressionInfo GetProgressionInfo(std::int32_t packageID) const;
    bool HasUnlockedPersonalization(std::int32_t packageID) const;

    Engine::Ref<Engine::Sprite> GetIconForLevel(int level) const;
    Engine::Ref<Engine::Sprite> GetIconForCurrentLevel() const;
    Engine::Ref<Engine::Sprite> GetIconForCusto(std::int32_t custoID) const;
    /// The unlock text that a locked reward of this mastery shows.
    std::string GetRequirementTextForLevel(int level) const;

    float GetCurrentProgressResult() const;
    float GetProgressResult(float p) const;

    std::string name;
    Category category = Category::XP;
    std::int32_t subCategory = 0;
    std::int32_t details = 0;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::int32_t StartLevel = 0;
    Engine::Ref<Engine::Sprite> icon;
    std::vector<Engine::Ref<Engine::Sprite>> levelIcons;
    std::vector<LevelStep> levelSteps;
    MasteryProgression Progression;
    Term NameLoc;

private:
    /// The thresholds of two levels as floats, or none where their difference is 0 and no fraction exists.
    std::optional<float> Fraction(float progress, int level) const;

    std::int32_t m_ID = 0;
    /// The record last read; the save's list is searched again on each access since every load replaces it.
    mutable std::shared_ptr<MasterySavedData> _savedData;
};

}  // namespace Quorvel
