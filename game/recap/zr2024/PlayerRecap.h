#pragma once

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/binding/links/LinkableString.h"
#include "game/enums/GameEnums.h"
#include "game/progressscreens/ClassicFeat.h"
#include "game/progressscreens/FavoriteModePrefab.h"
#include "game/recap/SongPlays.h"
#include "game/songs/GameSong.h"
#include "game/songs/Genre.h"

namespace Quorvel::ZR2024 {

struct Mastery;

/// The 2024 player recap, shown by the statistics screen and its share image: the main profile's name, the level,
/// the favourite mode and genre taken from the masteries with the highest level, the most played artists and song,
/// and the favourite mode's tile with the best songs of that mode. It renders each time it is enabled, from the 2024
/// masteries manager and the 2024 song saves; the mode tile is made once. Main thread only.
class PlayerRecap : public Engine::Behaviour {
public:
    /// What the recap derives from the song saves for one favourite genre and mode.
    struct AboutMeData : SongPlays {
        explicit AboutMeData(Genre genre) : favoriteGenre(genre) {}

        Genre favoriteGenre;
    };

    /// The choice among masteries of one category: the highest saved level, then the fuller bar; ties keep the
    /// earlier one, and none at level 1 without progress is chosen.
    struct MasteryChoice {
        const Mastery* chosen = nullptr;
        int level = 1;
        float bar = 0.0f;
    };

    static void Describe(Engine::TypeBuilder<PlayerRecap>& type);

    /// Renders as enabling does; nothing calls it.
    void RenderData();
    void RenderAvatarBlock();
    void RenderGenreModeSongsBlock();
    AboutMeData ProcessPlayerRecapData(Genre favoriteGenre, GameModes favoriteMode) const;

    /// The best 2024 mastery of a category; none without a masteries manager.
    static MasteryChoice ChooseMastery(int category);
    /// The first of Career, Classic, Feat, Fest and Any whose name is in the `Info`; Any (-1 in the save) for none.
    static GameModes ModeOf(const std::string& info);
    /// The first genre whose name is in the `Info`; Count for none.
    static Genre GenreOf(const std::string& info);

    Engine::Ref<Engine::Text> playerNameText;
    Engine::Ref<Engine::Text> playerLevelText;
    std::vector<Engine::Ref<Engine::CanvasGroup>> undefinedGroups;
    Engine::Ref<Engine::CanvasGroup> genreDefined;
    Engine::Ref<Engine::CanvasGroup> songDefined;
    Link::LinkableString genreText;
    Link::LinkableString modeText;
    Engine::Ref<Engine::Image> genreIcon;
    std::vector<Link::LinkableString> artistsTexts;
    Link::LinkableString songText;
    Link::LinkableString songArtistText;
    Link::LinkableString sungTimesText;
    Engine::Ref<Engine::Image> songCoverImage;
    Engine::Ref<Engine::Transform> parentTransform;
    Engine::Ref<Engine::GameObject> ClassicPrefab;
    Engine::Ref<Engine::GameObject> FeatPrefab;
    Engine::Ref<Engine::GameObject> LocalPrefab;
    Engine::Ref<Engine::GameObject> MainPrefab;
    Engine::Ref<Engine::GameObject> CareerPrefab;
    Engine::Ref<Engine::GameObject> FavouriteSong;
    Engine::Ref<Engine::GameObject> FavouriteMode;
    /// The card that the panel draws under a mode's tile; the career draws its own.
    Engine::Ref<Engine::GameObject> modeCard;
    Engine::Ref<Engine::Button> ShareBtn;
    Engine::Ref<FavoriteModePrefab> favoriteModeData;
    int artistsLimit = 3;

    /// The order in which a mastery's `Info` is searched for a mode; "Any" finds no mode of its own.
    static const std::array<std::pair<std::string_view, GameModes>, 5> nameToMode;
    /// The genres by their names, in the order of `Genre`.
    static const std::array<std::string_view, 9> nameToGenre;

protected:
    void OnEnable() override;

private:
    void MakeFavoriteModeBlock(GameModes mode, bool stageLocal, const std::vector<ClassicFeat::SongMedal>& bestSongs);
};

}  // namespace Quorvel::ZR2024
