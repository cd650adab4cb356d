/*
 * Presents a player's habits as a sub-screen of PlayerProgress. InitQv renders the name and level,
 * then looks for the strongest mode mastery. If that yields no mode, the undefined groups are
 * shown and rendering ends; otherwise the favourite genre, artists, most played song and a block
 * instantiated for the mode are filled in. Input goes to the owning PlayerProgress, and leaving or
 * changing tabs waits until its canSwitchTabs holds, which this screen sets when the start
 * transition ends.
 */
#include "game/recap/PlayerRecapScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/log/Log.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/helpers/EnumUtils.h"
#include "game/input/InputManager.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"
#include "game/progressscreens/LocalMain.h"
#include "game/progressscreens/ProgressFavoriteModeCareer.h"
#include "game/save/CurrentSave.h"
#include "game/save/GameSongSavedData.h"
#include "game/save/SaveGlobals.h"
#include "game/save/SavedDataUtils.h"
#include "game/save/SharedRecords.h"
#include "game/screens/ui/UIManager.h"
#include "game/songs/GameSongDatabase.h"

namespace Quorvel {
namespace {

const Engine::Registered<PlayerRecapScreen> c_PlayerRecapScreenType("Quorvel.PlayerRecapScreen");

// Lets a layout leave out any text: an unassigned one is skipped, so callers need no check of
// their own.
void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void SetAlpha(const Engine::Ref<Engine::CanvasGroup>& group, float alpha) {
    if (group) {
        group->SetAlpha(alpha);
    }
}

template <class T>
Engine::Ref<T> MakeBlock(const Engine::Ref<Engine::GameObject>& prefab, Engine::Transform* parent) {
    // A mode without a template (the career, on the phone) gets no block.
    if (!prefab) {
        return nullptr;
    }
    const Engine::Ref<Engine::GameObject> made = Engine::Instantiate(prefab, parent);
    if (!made) {
        return nullptr;
    }
    // The templates wait inactive beside the recap.
    made->SetActive(true);
    // Null if the prefab does not carry the component, so callers test the result before rendering
    // into it.
    return made->GetComponent<T>();
}

}  // namespace

void PlayerRecapScreen::Describe(Engine::TypeBuilder<PlayerRecapScreen>& type) {
    type.Field("playerNameText", &PlayerRecapScreen::playerNameText);
    type.Field("playerTitleText", &PlayerRecapScreen::playerTitleText);
    type.Field("playerLevelText", &PlayerRecapScreen::playerLevelText);
    type.Field("undefinedGroups", &PlayerRecapScreen::undefinedGroups);
    type.Field("genreDefined", &PlayerRecapScreen::genreDefined);
    type.Field("songDefined", &PlayerRecapScreen::songDefined);
    type.Field("genreText", &PlayerRecapScreen::genreText);
    type.Field("genreIcon", &PlayerRecapScreen::genreIcon);
    type.Field("artistsTexts", &PlayerRecapScreen::artistsTexts);
    type.Field("songText", &PlayerRecapScreen::songText);
    type.Field("songArtistText", &PlayerRecapScreen::songArtistText);
    type.Field("sungTimesText", &PlayerRecapScreen::sungTimesText);
    type.Field("sungHoursText", &PlayerRecapScreen::sungHoursText);
    type.Field("songCoverImage", &PlayerRecapScreen::songCoverImage);
    type.Field("parentTransform", &PlayerRecapScreen::parentTransform);
    type.Field("ClassicPrefab", &PlayerRecapScreen::ClassicPrefab);
    type.Field("FeatPrefab", &PlayerRecapScreen::FeatPrefab);
    type.Field("LocalPrefab", &PlayerRecapScreen::LocalPrefab);
    type.Field("MainPrefab", &PlayerRecapScreen::MainPrefab);
    type.Field("CareerPrefab", &PlayerRecapScreen::CareerPrefab);
    type.Field("dateTerm", &PlayerRecapScreen::dateTerm);
}

void PlayerRecapScreen::InitQv(bool allowMainUserUI, ScreenBehaviour* screen) {
    SubScreenState::InitQv(allowMainUserUI, screen);
    RenderData();
}

void PlayerRecapScreen::OnStartQvTransitionEnded() {
    SubScreenState::OnStartQvTransitionEnded();
    // Unlocks the input branch of UpdateQv, which hands over to the base class while this flag is
    // false.
    if (PlayerProgress* owner = Owner()) {
        owner->canSwitchTabs = true;
    }
}

void PlayerRecapScreen::InitHelpers() {
    SubScreenState::InitHelpers();
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
        ui->AddLeftHelper(HelperId::Back, ControllerIcon::Back, 0, true);
        ui->AddLeftHelper(HelperId::Navigate, ControllerIcon::Navigate, 1, true);
    }
}

void PlayerRecapScreen::UpdateQv() {
    PlayerProgress* owner = Owner();
    // While the tabs are locked, or when the screen is not a PlayerProgress, only the base update
    // runs and no press is read here.
    if (owner == nullptr || !owner->canSwitchTabs) {
        SubScreenState::UpdateQv();
        return;
    }
    const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition());
    const auto pressed = [&input](InputId id) { return input && input->IsPressed(id); };
    // One action at most per frame, in this order: Back beats R1 or Right, which beat L1 or Left.
    // The base update runs only if none of them was pressed.
    if (pressed(InputId::Back)) {
        owner->Back();
    } else if (pressed(InputId::R1) || pressed(InputId::Right)) {
        owner->ChangeSubScreen(PlayerProgressState::MasteriesRecapScreen);
    } else if (pressed(InputId::L1) || pressed(InputId::Left)) {
        owner->ChangeSubScreen(PlayerProgressState::LeaderboardRecapScreen);
    } else {
        SubScreenState::UpdateQv();
    }
}

void PlayerRecapScreen::RenderData() {
    RenderAvatarBlock();
    RenderGenreModeSongsBlock();
}

void PlayerRecapScreen::RenderAvatarBlock() {
    Write(playerNameText, CurrentSave().saveOnlineIdentity.displayName);
    const Engine::Ref<RewardManager> rewards = RewardManager::Instance();
    const auto* experience =
        rewards && rewards->Masteries ? rewards->Masteries->GetMasteriesOfCategory(Mastery::Category::XP) : nullptr;
    // Only the first experience mastery counts. Without one the level text stays as it was, though
    // the name above has already been written.
    if (experience != nullptr && !experience->empty() && experience->front()) {
        Write(playerLevelText, std::to_string(experience->front()->SavedData()->level));
    }
}

// Picks the mastery with the highest level and breaks ties by the fuller progress bar. The chosen
// pointer does not own its mastery, which the manager's list keeps alive, so use it at once and do
// not store it. Callers must allow for a null choice.
PlayerRecapScreen::MasteryChoice PlayerRecapScreen::ChooseMastery(MasteryCategory category) {
    MasteryChoice best;
    const Engine::Ref<RewardManager> rewards = RewardManager::Instance();
    const auto* masteries =
        rewards && rewards->Masteries ? rewards->Masteries->GetMasteriesOfCategory(category) : nullptr;
    if (masteries == nullptr) {
        return best;
    }
    for (const std::shared_ptr<Mastery>& mastery : *masteries) {
        if (!mastery) {
            continue;
        }
        const int level = mastery->SavedData()->level;
        const float bar = mastery->GetProgressProgressBar();
        // Levels and bars of (3, 0.2), (3, 0.6) and (2, 0.9) give the second: it ties on level but
        // has the fuller bar, and the third loses on level despite its bar. On a full tie the
        // earlier entry stays.
        if (level > best.level || (level == best.level && bar > best.bar)) {
            best.chosen = mastery.get();
            best.level = level;
            best.bar = bar;
        }
    }
    return best;
}

void PlayerRecapScreen::RenderGenreModeSongsBlock() {
    const MasteryChoice modeChoice = ChooseMastery(Mastery::Category::Mode);
    GameModes mode = GameModes::Any;
    bool stageLocal = false;
    // GameModes::Any stands for "no favourite mode". It is put back after a failed lookup, so that
    // whatever the call left in the variable is not used.
    if (modeChoice.chosen != nullptr && !modeChoice.chosen->TryGetMode(mode)) {
        mode = GameModes::Any;
    }
    MultiplayerShared::StageType stage = MultiplayerShared::StageType::Main;
    // Using chosen without a null test is sound here, because mode can differ from Any only after
    // a lookup on a non-null choice. If the stage lookup fails, stageLocal stays false and the
    // main block is used.
    if (mode == GameModes::Fest && modeChoice.chosen->TryGetStageType(stage)) {
        stageLocal = stage == MultiplayerShared::StageType::Local;
    }
    // Without a favourite mode, both defined groups are made transparent and the undefined ones
    // opaque. The return leaves the genre, song and mode block alone.
    if (mode == GameModes::Any) {
        SetAlpha(genreDefined, 0.0f);
        SetAlpha(songDefined, 0.0f);
        for (const Engine::Ref<Engine::CanvasGroup>& group : undefinedGroups) {
            SetAlpha(group, 1.0f);
        }
        return;
    }

    const MasteryChoice themeChoice = ChooseMastery(Mastery::Category::Theme);
    Theme theme = Theme::Count;
    // Theme::Count plays the same part for the genre as Any does for the mode: it marks that none
    // was found, and the genre text below is then emptied.
    if (themeChoice.chosen != nullptr && !themeChoice.chosen->TryGetTheme(theme)) {
        theme = Theme::Count;
    }
    Write(genreText, theme == Theme::Count ? std::string() : EnumUtils::Localized(theme));
    // The icon follows the level of the chosen theme mastery; without a choice the old sprite
    // remains.
    if (themeChoice.chosen != nullptr && genreIcon) {
        genreIcon->SetSprite(themeChoice.chosen->GetIconForLevel(themeChoice.level));
    }

    const AboutMeData data = ProcessPlayerRecapData(theme, mode);
    // Three limits apply: the artists found, artistsLimit and the number of texts. Two artists
    // with three texts fill the first two and leave the third as it was.
    const std::size_t artists = std::min<std::size_t>(data.favoriteArtists.size(), artistsLimit);
    for (std::size_t i = 0; i < artists && i < artistsTexts.size(); ++i) {
        Write(artistsTexts[i], data.favoriteArtists[i].first);
    }

    mostPlayedSong = GetMostPlayedSong();
    if (mostPlayedSong) {
        const Engine::Ref<Engine::Image> cover = songCoverImage;
        // The cover can arrive in two ways: as the return value, put on the image straight after
        // the call, or through the callback. The callback captures the image reference instead of
        // this screen, and ignores a result that is not a texture.
        const Engine::Ref<Engine::Texture2D> held =
            mostPlayedSong->GetTexture([cover](const QuorvelDownloadHandler::Downloaded& downloaded) {
                if (const auto* texture = std::get_if<Engine::Ref<Engine::Texture2D>>(&downloaded)) {
                    PutTextureOnImage(cover.Get(), texture->Get());
                }
            });
        PutTextureOnImage(cover.Get(), held.Get());
        Write(songText, mostPlayedSong->Title);
        Write(songArtistText, mostPlayedSong->Artist);
        const auto saved = mostPlayedSong->GetSavedData();
        // Counts plays over any mode, with the same call that ranks the songs in
        // GetMostPlayedSong, so the number shown is the one the song won by.
        Write(sungTimesText, std::to_string(SavedDataUtils::GetNumPlayedForSong(saved.get(), GameModes::Any)));
    }

    std::vector<ClassicFeat::SongMedal> best;
    // Caps the list at three songs and at the number of entries available.
    const std::size_t wanted = std::min<std::size_t>(data.bestSongs.size(), 3);
    for (const auto& [song, score, medal] : data.bestSongs) {
        if (best.size() >= wanted) {
            break;
        }
        // A song can appear more than once in bestSongs; only its first entry is kept, with that
        // entry's medal. Entries A, A, B, C give A, B, C, while A, A gives just A.
        const bool listed = std::any_of(best.begin(), best.end(),
                                        [&song](const ClassicFeat::SongMedal& entry) { return entry.first == song; });
        if (!listed) {
            best.emplace_back(song, medal);
        }
    }
    // The block is instantiated once and then kept, so rendering again does not stack a second one
    // under the parent. If the attempt gave no block, this stays null and the next render tries
    // again.
    if (!favoriteModeData) {
        MakeFavoriteModeBlock(mode, stageLocal, themeChoice.chosen != nullptr ? themeChoice.level : 1, best);
    }
}

void PlayerRecapScreen::MakeFavoriteModeBlock(GameModes mode, bool stageLocal, int level,
                                              const std::vector<ClassicFeat::SongMedal>& bestSongs) {
    Engine::Transform* parent = parentTransform.Get();
    switch (mode) {
        case GameModes::Career: {
            const auto block = MakeBlock<ProgressFavoriteModeCareer>(CareerPrefab, parent);
            if (block) {
                block->DisplayData();
            }
            favoriteModeData = block;
            break;
        }
        case GameModes::Classic:
        // Both modes share one component type and differ only in the prefab.
        case GameModes::Feat: {
            const auto block = MakeBlock<ClassicFeat>(mode == GameModes::Classic ? ClassicPrefab : FeatPrefab, parent);
            if (block) {
                block->RenderData(level, bestSongs);
            }
            favoriteModeData = block;
            break;
        }
        case GameModes::Fest: {
            // stageLocal only selects the template; either one must carry a LocalMain component to
            // be filled.
            const auto block = MakeBlock<LocalMain>(stageLocal ? LocalPrefab : MainPrefab, parent);
            if (block) {
                block->RenderData(level);
            }
            favoriteModeData = block;
            break;
        }
        // Any other mode leaves favoriteModeData unset and adds nothing to the screen.
        default:
            break;
    }
}

PlayerRecapScreen::AboutMeData PlayerRecapScreen::ProcessPlayerRecapData(Theme favoriteTheme,
                                                                         GameModes favoriteMode) const {
    AboutMeData data(favoriteTheme);
    // Assigns only the SongPlays part of the object, so the part of AboutMeData built from the
    // favourite theme is kept.
    static_cast<SongPlays&>(data) = SongPlays::Gather(GetEdition(), favoriteMode);
    return data;
}

Engine::Ref<GameSong> PlayerRecapScreen::GetMostPlayedSong() const {
    GameSongDatabase* database = GameSongDatabase::Instance(GetEdition());
    if (database == nullptr) {
        return nullptr;
    }
    Engine::Ref<GameSong> best;
    int bestCount = 0;
    for (const Engine::Ref<GameSong>& song : database->Songs()) {
        if (!song) {
            continue;
        }
        const auto saved = song->GetSavedData();
        const int count = SavedDataUtils::GetNumPlayedForSong(saved.get(), GameModes::Any);
        // Starting from 0 with a strict comparison means a song that was never played cannot win,
        // and the result is null if none was. Counts of 0, 4 and 4 give the second song, since a
        // tie keeps the earlier one.
        if (count > bestCount) {
            best = song;
            bestCount = count;
        }
    }
    return best;
}

void PlayerRecapScreen::PutTextureOnImage(Engine::Image* image, Engine::Texture2D* texture) {
    ClassicFeat::PutTextureOnImage(image, texture);
}

std::string PlayerRecapScreen::FloatToDuration(float seconds) const {
    // The fraction is cut off and leftover seconds are dropped: 93784 seconds are 1 day with 7384
    // left, which gives 2 hours with 184 left, and so 3 minutes.
    const long long whole = static_cast<long long>(seconds);
    const long long days = whole / 86400;
    const long long hours = (whole % 86400) / 3600;
    const long long minutes = (whole % 86400 % 3600) / 60;
    // The pattern is localized text known only at run time, so the compiler cannot check its
    // placeholders. A malformed one throws; it is logged and an empty string returned, which keeps
    // a bad translation from ending the program.
    try {
        return fmt::format(fmt::runtime(dateTerm.Localized()), days, hours, minutes);
    } catch (const fmt::format_error& error) {
        Engine::Log::Error(std::string("[PlayerRecapScreen] bad duration format: ") + error.what());
        return std::string();
    }
}

std::vector<std::pair<std::string, std::pair<std::string, int>>> PlayerRecapScreen::InitRecapDictionary() {
    // A vector of pairs keeps the keys in the order written below, which a sorted map would not.
    // Each entry starts with an empty name and a count of 0.
    std::vector<std::pair<std::string, std::pair<std::string, int>>> recap;
    for (const char* key : {"FavoriteSong", "FavoriteArtist", "FavoriteGenre", "BestSongClassic", "BestSongFeat"}) {
        recap.emplace_back(key, std::pair<std::string, int>{std::string(), 0});
    }
    return recap;
}

PlayerProgress* PlayerRecapScreen::Owner() const {
    // Gives null both when no screen is set and when it is of another type, so each caller tests
    // the result.
    return dynamic_cast<PlayerProgress*>(m_Screen.Get());
}

}  // namespace Quorvel
