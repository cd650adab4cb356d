#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "avatar/catalogue/ICustoRewards.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/enums/GameEnums.h"
#include "game/progressscreens/ClassicFeat.h"
#include "game/progressscreens/FavoriteModePrefab.h"
#include "game/progressscreens/PlayerProgress.h"
#include "game/recap/SongPlays.h"
#include "game/songs/GameSong.h"
#include "game/terms/Term.h"

namespace Quorvel {

struct Mastery;

/// The first tab of the progress screen, also shown alone by the statistics screen and its share image: the player's
/// name and level, the favourite mode and theme taken from the masteries with the highest level, the most played
/// artists and song, and the favourite mode's tile with the best songs of that mode. Nothing of it is stored: it is
/// computed from the save at every initialisation. The owner screen may be absent. Main thread only.
class PlayerRecapScreen : public SubScreenState<PlayerProgressState> {
public:
    /// What the recap derives from the song saves for one favourite theme and mode.
    struct AboutMeData : SongPlays {
        explicit AboutMeData(Theme theme) : Theme_(theme) {}

        Theme Theme_;
    };

    /// The choice among masteries of one category: the highest saved level, then the fuller bar; ties keep the
    /// earlier one, and none at level 1 without progress is chosen.
    struct MasteryChoice {
        const Mastery* chosen = nullptr;
        int level = 1;
        float bar = 0.0f;
    };

    static void Describe(Engine::TypeBuilder<PlayerRecapScreen>& type);

    static constexpr int artistsLimit = 3;

    void InitQv(bool allowMainUserUI, ScreenBehaviour* screen) override;
    void OnStartQvTransitionEnded() override;
    void InitHelpers() override;
    void UpdateQv() override;

    void RenderData();
    void RenderAvatarBlock();
    void RenderGenreModeSongsBlock();
    AboutMeData ProcessPlayerRecapData(Theme favoriteTheme, GameModes favoriteMode) const;
    /// The first song in catalogue order with the most plays over all modes; null when none was played.
    Engine::Ref<GameSong> GetMostPlayedSong() const;
    static void PutTextureOnImage(Engine::Image* image, Engine::Texture2D* texture);
    /// Whole days, hours and minutes of the seconds, in the localised format of `dateTerm`.
    std::string FloatToDuration(float seconds) const;
    static std::vector<std::pair<std::string, std::pair<std::string, int>>> InitRecapDictionary();

    /// The best mastery of a category of the 2025 masteries; none without a reward manager.
    static MasteryChoice ChooseMastery(MasteryCategory category);

    Engine::Ref<Engine::Text> playerNameText;
    Engine::Ref<Engine::Text> playerTitleText;
    Engine::Ref<Engine::Text> playerLevelText;
    std::vector<Engine::Ref<Engine::CanvasGroup>> undefinedGroups;
    Engine::Ref<Engine::CanvasGroup> genreDefined;
    Engine::Ref<Engine::CanvasGroup> songDefined;
    Engine::Ref<Engine::Text> genreText;
    Engine::Ref<Engine::Image> genreIcon;
    std::vector<Engine::Ref<Engine::Text>> artistsTexts;
    Engine::Ref<Engine::Text> songText;
    Engine::Ref<Engine::Text> songArtistText;
    Engine::Ref<Engine::Text> sungTimesText;
    Engine::Ref<Engine::Text> sungHoursText;
    Engine::Ref<Engine::Image> songCoverImage;
    Engine::Ref<Engine::Transform> parentTransform;
    Engine::Ref<Engine::GameObject> ClassicPrefab;
    Engine::Ref<Engine::GameObject> FeatPrefab;
    Engine::Ref<Engine::GameObject> LocalPrefab;
    Engine::Ref<Engine::GameObject> MainPrefab;
    Engine::Ref<Engine::GameObject> CareerPrefab;
    Engine::Ref<FavoriteModePrefab> favoriteModeData;
    Engine::Ref<GameSong> mostPlayedSong;
    Term dateTerm;

private:
    PlayerProgress* Owner() const;
    void MakeFavoriteModeBlock(GameModes mode, bool stageLocal, int level,
                               const std::vector<ClassicFeat::SongMedal>& bestSongs);
};

}  // namespace Quorvel
