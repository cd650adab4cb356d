/*
 * Fills the 2024 recap panel from the main profile, the masteries and the song saves. Enabling the
 * panel renders the name and level first, then the favourites. For these, ChooseMastery picks one
 * mastery for the mode and one for the genre, and ModeOf and GenreOf read the value out of the
 * mastery's Info text. The mode decides which best songs are gathered and which prefab becomes the
 * tile. Without a favourite mode the panel shows its undefined groups and the song saves are not
 * read.
 */
#include "game/recap/zr2024/PlayerRecap.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/masteries/zr2024/MasteriesManager.h"
#include "game/masteries/zr2024/Mastery.h"
#include "game/progressscreens/LocalMain.h"
#include "game/progressscreens/zr2024/CareerCard.h"
#include "game/save/zr2024/SaveSongs.h"
#include "game/save/zr2024/SharedRecords.h"
#include "game/songs/GameSongDatabase.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<PlayerRecap> c_PlayerRecap2024Type("ZR2024.Quorvel.PlayerRecap");

// The share image shows a career card that is taller than the other blocks' banners.
constexpr float c_CareerBannerHeight = 250.0f;

// Like the two helpers below, it skips a reference that is not set, so a panel that lacks some of
// these objects still renders the rest.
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

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

std::string GenreName(Genre genre) {
    const auto index = static_cast<std::size_t>(genre);
    // Genre::Count, which GenreOf returns when no name matches, has no entry in the table and gets
    // its own name, so the term asked for is then Common/Genre/Count.
    return index < PlayerRecap::nameToGenre.size() ? std::string(PlayerRecap::nameToGenre[index]) : "Count";
}

// Returns null when the prefab is missing, when nothing was instantiated, or when the new object
// has no T. In the last case the object still stays active under the parent.
template <class T>
Engine::Ref<T> MakeBlock(const Engine::Ref<Engine::GameObject>& prefab, Engine::Transform* parent) {
    if (!prefab) {
        return nullptr;
    }
    const Engine::Ref<Engine::GameObject> made = Engine::Instantiate(prefab, parent);
    if (!made) {
        return nullptr;
    }
    // The templates wait inactive beside the recap.
    made->SetActive(true);
    return made->GetComponent<T>();
}

}  // namespace

// ModeOf returns the first entry whose name occurs in the text, so the order decides when an Info
// contains two of these names.
const std::array<std::pair<std::string_view, GameModes>, 5> PlayerRecap::nameToMode = {{
    {"Career", GameModes::Career},
    {"Classic", GameModes::Classic},
    {"Feat", GameModes::Feat},
    {"Fest", GameModes::Fest},
    {"Any", GameModes::Any},
}};

// The position is the value: GenreOf casts the index to Genre and GenreName indexes with the enum,
// so an entry moved here without the same move in Genre would mislabel genres.
const std::array<std::string_view, 9> PlayerRecap::nameToGenre = {"Pop",     "HipHop",  "Ballad", "Rock",  "RnB",
                                                                  "Electro", "Country", "Latin",  "Summer"};

// The strings are the names under which the fields are bound, so they must stay in step with the
// data that uses them. The tile in favoriteModeData is left out because it is made at run time.
void PlayerRecap::Describe(Engine::TypeBuilder<PlayerRecap>& type) {
    type.Field("playerNameText", &PlayerRecap::playerNameText);
    type.Field("playerLevelText", &PlayerRecap::playerLevelText);
    type.Field("undefinedGroups", &PlayerRecap::undefinedGroups);
    type.Field("genreDefined", &PlayerRecap::genreDefined);
    type.Field("songDefined", &PlayerRecap::songDefined);
    type.Field("genreText", &PlayerRecap::genreText);
    type.Field("modeText", &PlayerRecap::modeText);
    type.Field("genreIcon", &PlayerRecap::genreIcon);
    type.Field("artistsTexts", &PlayerRecap::artistsTexts);
    type.Field("songText", &PlayerRecap::songText);
    type.Field("songArtistText", &PlayerRecap::songArtistText);
    type.Field("sungTimesText", &PlayerRecap::sungTimesText);
    type.Field("songCoverImage", &PlayerRecap::songCoverImage);
    type.Field("parentTransform", &PlayerRecap::parentTransform);
    type.Field("ClassicPrefab", &PlayerRecap::ClassicPrefab);
    type.Field("FeatPrefab", &PlayerRecap::FeatPrefab);
    type.Field("LocalPrefab", &PlayerRecap::LocalPrefab);
    type.Field("MainPrefab", &PlayerRecap::MainPrefab);
    type.Field("CareerPrefab", &PlayerRecap::CareerPrefab);
    type.Field("FavouriteSong", &PlayerRecap::FavouriteSong);
    type.Field("FavouriteMode", &PlayerRecap::FavouriteMode);
    type.Field("modeCard", &PlayerRecap::modeCard);
    type.Field("ShareBtn", &PlayerRecap::ShareBtn);
    type.Field("artistsLimit", &PlayerRecap::artistsLimit);
}

void PlayerRecap::OnEnable() {
    RenderAvatarBlock();
    RenderGenreModeSongsBlock();
}

void PlayerRecap::RenderData() {
    RenderAvatarBlock();
    RenderGenreModeSongsBlock();
}

void PlayerRecap::RenderAvatarBlock() {
    if (const ProfileManager* profiles = ProfileManager::Instance()) {
        const std::shared_ptr<Profile>& main = profiles->MainProfile();
        if (main && main->Data) {
            Write(playerNameText, main->Data->name);
        }
    }
    // The name is already written here, so a missing manager leaves only the level text as it was.
    const Engine::Ref<MasteriesManager> masteries = MasteriesManager::Instance();
    if (!masteries) {
        return;
    }
    std::vector<MasteriesManager::MasteryPtr> experience;
    masteries->GetMasteries(experience, MasteryCategory::Xp);
    // Only the first Xp mastery counts; its saved level is shown as the player's level.
    if (!experience.empty() && experience.front()) {
        Write(playerLevelText, fmt::format("{0}", experience.front()->SavedData()->currentLevel));
    }
}

PlayerRecap::MasteryChoice PlayerRecap::ChooseMastery(int category) {
    MasteryChoice best;
    const Engine::Ref<MasteriesManager> manager = MasteriesManager::Instance();
    if (!manager) {
        return best;
    }
    std::vector<MasteriesManager::MasteryPtr> masteries;
    manager->GetMasteries(masteries, static_cast<MasteryCategory>(category));
    for (const MasteriesManager::MasteryPtr& mastery : masteries) {
        if (!mastery) {
            continue;
        }
        const int level = mastery->SavedData()->currentLevel;
        const float bar = mastery->GetProgressProgressBar();
        // Level outranks bar. For (level 2, bar 0.9), (3, 0.1), (3, 0.6), (3, 0.6) the choice
        // moves through the first three and stays on the third, as the fourth is not greater. The
        // start at level 1 with bar 0 is what rejects an untouched mastery.
        if (level > best.level || (level == best.level && bar > best.bar)) {
            // A plain pointer without ownership: the local list ends with this call, so the
            // mastery must be kept alive elsewhere while the choice is used.
            best.chosen = mastery.get();
            best.level = level;
            best.bar = bar;
        }
    }
    return best;
}

GameModes PlayerRecap::ModeOf(const std::string& info) {
    for (const auto& [name, mode] : nameToMode) {
        // A case-sensitive substring search, so the name may stand anywhere in the Info.
        if (info.find(name) != std::string::npos) {
            return mode;
        }
    }
    return GameModes::Any;
}

Genre PlayerRecap::GenreOf(const std::string& info) {
    for (std::size_t index = 0; index < nameToGenre.size(); ++index) {
        if (info.find(nameToGenre[index]) != std::string::npos) {
            return static_cast<Genre>(index);
        }
    }
    return Genre::Count;
}

void PlayerRecap::RenderGenreModeSongsBlock() {
    const MasteryChoice modeChoice = ChooseMastery(static_cast<int>(MasteryCategory::Mode));
    const GameModes mode = modeChoice.chosen != nullptr ? ModeOf(modeChoice.chosen->Info) : GameModes::Any;
    // Fest can only come from a chosen mastery, so the mode test also guards the pointer. "Local"
    // in the Info selects the local variant of the stage, and its absence the main one.
    const bool stageLocal = mode == GameModes::Fest && modeChoice.chosen->Info.find("Local") != std::string::npos;
    if (mode == GameModes::Any) {
        SetAlpha(genreDefined, 0.0f);
        SetAlpha(songDefined, 0.0f);
        for (const Engine::Ref<Engine::CanvasGroup>& group : undefinedGroups) {
            SetAlpha(group, 1.0f);
        }
        return;
    }

    const MasteryChoice genreChoice = ChooseMastery(static_cast<int>(MasteryCategory::Genre));
    const Genre genre = genreChoice.chosen != nullptr ? GenreOf(genreChoice.chosen->Info) : Genre::Count;
    genreText.SetValue(Engine::Terms::Translate("Common/Genre/" + GenreName(genre)));
    if (genreChoice.chosen != nullptr && genreIcon) {
        const auto& icons = genreChoice.chosen->icons;
        // The level itself is the index: level 2 takes icons[2] if there are at least three icons,
        // and otherwise the first icon is used.
        const auto level = static_cast<std::size_t>(std::max(genreChoice.level, 0));
        if (level < icons.size()) {
            genreIcon->SetSprite(icons[level]);
        } else if (!icons.empty()) {
            genreIcon->SetSprite(icons.front());
        }
    }

    std::string modeName;
    switch (mode) {
        case GameModes::Career:
            modeName = "Career";
            break;
        case GameModes::Classic:
            modeName = "Classic";
            break;
        case GameModes::Feat:
            modeName = "Feat";
            break;
        default:
            // Only Fest gets here, since Any has returned above. The term ends in TrueStage for
            // the local variant and FalseStage for the main one.
            modeName = std::string(stageLocal ? "True" : "False") + "Stage";
            break;
    }
    const std::string format = Engine::Terms::Translate("PlayerProgress/PlayerRecap/AboutMe/FavoriteMode");
    const std::string modeTerm = Engine::Terms::Translate("Common/Mode/" + modeName);
    // The pattern is translated text known only at run time, and fmt throws on a malformed one.
    // Catching it here keeps the old mode text and lets the artists, song and tile still render.
    try {
        modeText.SetValue(fmt::format(fmt::runtime(format), modeTerm));
    } catch (const fmt::format_error& error) {
        Engine::Log::Error(std::string("[PlayerRecap] bad favourite mode format: ") + error.what());
    }

    const AboutMeData data = ProcessPlayerRecapData(genre, mode);
    // A negative limit is raised to 0 before it becomes unsigned, where it would turn into a huge
    // number. With 5 artists, a limit of 3 and 2 text slots, the loop writes 2.
    const std::size_t artists = std::min<std::size_t>(data.favoriteArtists.size(), std::max(artistsLimit, 0));
    for (std::size_t i = 0; i < artists && i < artistsTexts.size(); ++i) {
        artistsTexts[i].SetValue(data.favoriteArtists[i].first);
    }

    if (const Engine::Ref<GameSong>& song = data.favoriteSong.first) {
        const Engine::Ref<Engine::Image> cover = songCoverImage;
        // The texture returned now is put on at once, and the callback puts on one that is
        // delivered through it. The callback holds its own reference to the image instead of using
        // the recap's members, and ignores a result that is not a texture.
        const Engine::Ref<Engine::Texture2D> held = song->GetTexture(
            [cover](const QuorvelDownloadHandler::Downloaded& downloaded) {
                if (const auto* texture = std::get_if<Engine::Ref<Engine::Texture2D>>(&downloaded)) {
                    ClassicFeat::PutTextureOnImage(cover.Get(), texture->Get());
                }
            },
            Singable::AssetType::Cover);
        ClassicFeat::PutTextureOnImage(cover.Get(), held.Get());
        songText.SetValue(song->Title);
        songArtistText.SetValue(song->Artist);
        sungTimesText.SetValue(std::to_string(data.favoriteSong.second));
    }

    std::vector<ClassicFeat::SongMedal> best;
    // The list arrives sorted by score, so the first three distinct songs are the best three. The
    // score is dropped here, and only song and medal go on to the tile.
    const std::size_t wanted = std::min<std::size_t>(data.bestSongs.size(), 3);
    for (const auto& [song, score, medal] : data.bestSongs) {
        if (best.size() >= wanted) {
            break;
        }
        const bool listed = std::any_of(best.begin(), best.end(),
                                        [&song](const ClassicFeat::SongMedal& entry) { return entry.first == song; });
        if (!listed) {
            best.emplace_back(song, medal);
        }
    }
    // Without a record in the favourite mode there is nothing to show or share, so both panels are
    // hidden and the button is disabled.
    SetShown(FavouriteSong, !best.empty());
    SetShown(FavouriteMode, !best.empty());
    if (ShareBtn) {
        ShareBtn->SetInteractable(!best.empty());
    }
    // If making the tile fails, favoriteModeData stays null and the next render tries again.
    if (!favoriteModeData) {
        MakeFavoriteModeBlock(mode, stageLocal, best);
    }
}

void PlayerRecap::MakeFavoriteModeBlock(GameModes mode, bool stageLocal,
                                        const std::vector<ClassicFeat::SongMedal>& bestSongs) {
    Engine::Transform* parent = parentTransform.Get();
    switch (mode) {
        case GameModes::Career: {
            const auto block = MakeBlock<CareerCard>(CareerPrefab, parent);
            if (block) {
                block->RenderData(0);
            }
            favoriteModeData = block;
            if (FavouriteMode) {
                if (auto* rect = dynamic_cast<Engine::RectTransform*>(FavouriteMode->GetTransform())) {
                    // Only the height changes; the width is read back and kept.
                    rect->SetSizeDelta({rect->SizeDelta().x, c_CareerBannerHeight});
                }
            }
            // This goes by position, so the order of the children under the parent decides which
            // object is switched off.
            if (parent != nullptr && parent->ChildCount() > 0) {
                parent->GetChild(0)->GetGameObject()->SetActive(false);
            }
            // The tile's card begins under the line that the career replaces, so it would show a sliver under the
            // career's own.
            SetShown(modeCard, false);
            break;
        }
        case GameModes::Classic:
        case GameModes::Feat: {
            // Both modes use the same component and differ only in the prefab; they are the only
            // tiles that are given the best songs.
            const auto block = MakeBlock<ClassicFeat>(mode == GameModes::Classic ? ClassicPrefab : FeatPrefab, parent);
            if (block) {
                block->RenderData(0, bestSongs);
            }
            favoriteModeData = block;
            break;
        }
        case GameModes::Fest: {
            const auto block = MakeBlock<LocalMain>(stageLocal ? LocalPrefab : MainPrefab, parent);
            if (block) {
                block->RenderData(0);
            }
            favoriteModeData = block;
            break;
        }
        default:
            break;
    }
}

PlayerRecap::AboutMeData PlayerRecap::ProcessPlayerRecapData(Genre favoriteGenre, GameModes favoriteMode) const {
    AboutMeData data(favoriteGenre);
    // Assigns only the SongPlays part, so the genre set by the constructor survives. The genre is
    // carried along and does not filter the songs.
    static_cast<SongPlays&>(data) = SongPlays::Gather(Engine::Edition::ZR2024, favoriteMode);
    return data;
}

}  // namespace Quorvel::ZR2024
