/*
 * Fills the rows of a recap tile from a list of songs and hides the rows that have none. Outside
 * the 2024 edition the tile's mastery is first resolved to a game mode, and songs without a play
 * in that mode are hidden too. Textures become sprites through a cache shared by all tiles, and a
 * cover is set at once if its texture is at hand and again when a download delivers one.
 */
#include "game/progressscreens/ClassicFeat.h"

#include <algorithm>
#include <map>
#include <variant>

#include "engine/core/object/ProcessState.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"
#include "game/save/GameSongSavedData.h"
#include "game/save/SavedDataUtils.h"

namespace Quorvel {
namespace {

const Engine::Registered<ClassicFeat> c_ClassicFeatType("Quorvel.ClassicFeat");

// The key is a bare pointer and does not keep the texture alive, so an entry has to be checked
// against its sprite's own texture before it is used.
struct WholeSprites {
    std::map<const Engine::Texture2D*, Engine::Ref<Engine::Sprite>> byTexture;
};

template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, std::size_t index) {
    // The lists are filled in content and may differ in length, so an index past the end gives
    // null instead of reading outside the list.
    return index < list.size() ? list[index].Get() : nullptr;
}

/// The mode mastery of the tile, or none for a tile of another kind of mastery.
std::optional<GameModes> ModeOfMastery(std::int32_t masteryId) {
    const Engine::Ref<RewardManager> rewards = RewardManager::Instance();
    if (!rewards || !rewards->Masteries) {
        return std::nullopt;
    }
    const std::shared_ptr<Mastery> mastery = rewards->Masteries->GetByID(masteryId);
    GameModes mode = GameModes::Any;
    // An empty result means no filter by mode in `RenderData`, not that the songs are hidden.
    if (!mastery || mastery->category != Mastery::Category::Mode || !mastery->TryGetMode(mode)) {
        return std::nullopt;
    }
    return mode;
}

}  // namespace

void ClassicFeat::Describe(Engine::TypeBuilder<ClassicFeat>& type) {
    type.Field("parents", &ClassicFeat::parents);
    type.Field("titles", &ClassicFeat::titles);
    type.Field("artists", &ClassicFeat::artists);
    type.Field("covers", &ClassicFeat::covers);
    type.Field("medals", &ClassicFeat::medals);
    type.Field("MasteryIcon", &ClassicFeat::MasteryIcon);
    type.Field("medalsTexture", &ClassicFeat::medalsTexture);
}

void ClassicFeat::PutTextureOnImage(Engine::Image* image, Engine::Texture2D* texture) {
    if (image == nullptr || texture == nullptr) {
        return;
    }
    image->SetSprite(WholeSprite(*texture).Get());
    image->SetColor(Engine::Color::White());
}

Engine::Ref<Engine::Sprite> ClassicFeat::WholeSprite(Engine::Texture2D& texture) {
    // One sprite for each texture, however often the tiles are drawn again: a sprite lives until it is destroyed.
    auto& sprites = Engine::ProcessState<WholeSprites>().byTexture;
    // Runs on each request, so entries whose sprite or texture has gone do not pile up. It has to
    // come before the lookup below, which keeps a reference into the map.
    std::erase_if(sprites, [](const auto& entry) {
        if (entry.second && entry.second->Texture()) {
            return false;
        }
        Engine::Destroy(entry.second.Get());
        return true;
    });
    const Engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture.Width()), static_cast<float>(texture.Height()));
    // A reference to the map's own slot, created empty on first use, so the assignment below also
    // stores the new sprite in the cache.
    Engine::Ref<Engine::Sprite>& sprite = sprites[&texture];
    // A texture that changed its size gets a new sprite; images may still show the old one.
    if (!sprite || sprite->Texture().Get() != &texture || sprite->Rect() != whole) {
        sprite = Engine::Sprite::Create(&texture, whole, {0.5f, 0.5f}, 1.0f);
    }
    return sprite;
}

void ClassicFeat::RenderData(int /*level*/, const std::vector<SongMedal>& songs) {
    const bool edition2025 = GetEdition() != Engine::Edition::ZR2024;
    // The icon is drawn before the rows here and after them in the 2024 edition.
    if (edition2025) {
        RenderMasteryIcon(MasteryIcon.Get());
    }
    const std::optional<GameModes> mode = edition2025 ? ModeOfMastery(masteryId) : std::nullopt;
    for (std::size_t row = 0; row < parents.size(); ++row) {
        bool shown = row < songs.size() && songs[row].first;
        if (shown && mode) {
            const std::shared_ptr<GameSongSavedData> saved = songs[row].first->GetSavedData();
            shown = SavedDataUtils::GetNumPlayedForSong(saved.get(), *mode) >= 1;
        }
        // A hidden row is only switched off; its old title, artist and cover stay in place until
        // the row is shown again.
        if (parents[row]) {
            parents[row]->SetActive(shown);
        }
        if (shown) {
            RenderRow(row, songs[row]);
        }
    }
    if (!edition2025) {
        RenderMasteryIcon(MasteryIcon.Get());
    }
}

void ClassicFeat::RenderRow(std::size_t row, const SongMedal& song) {
    // The callback may run after this method has returned, so it captures its own copy of the
    // image reference and neither the tile nor the row index.
    const Engine::Ref<Engine::Image> cover = row < covers.size() ? covers[row] : Engine::Ref<Engine::Image>();
    const Engine::Ref<Engine::Texture2D> held =
        song.first->GetTexture([cover](const QuorvelDownloadHandler::Downloaded& downloaded) {
            // Gives null when the download delivered something other than a texture, and the cover
            // then stays as it is.
            if (const auto* texture = std::get_if<Engine::Ref<Engine::Texture2D>>(&downloaded)) {
                PutTextureOnImage(cover.Get(), texture->Get());
            }
        });
    PutTextureOnImage(cover.Get(), held.Get());
    if (row < titles.size()) {
        titles[row].SetValue(song.first->Title);
    }
    if (row < artists.size()) {
        artists[row].SetValue(song.first->Artist);
    }
    // The empty check also protects the clamp below: with no textures `last` would be -1, and
    // `std::clamp` is undefined when its upper bound lies under the lower one.
    if (Engine::Image* medal = At(medals, row); medal != nullptr && !medalsTexture.empty()) {
        // A saved count past the textures shows the highest medal rather than reading beyond them.
        const int last = static_cast<int>(medalsTexture.size()) - 1;
        // With four textures, -1 takes index 0, 2 stays 2 and 7 takes index 3.
        const int index = std::clamp(song.second, 0, last);
        PutTextureOnImage(medal, medalsTexture[static_cast<std::size_t>(index)].Get());
    }
}

}  // namespace Quorvel
