#pragma once

#include <utility>
#include <vector>

#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/ui/graphics/Image.h"
#include "game/binding/links/LinkableString.h"
#include "game/progressscreens/FavoriteModePrefab.h"
#include "game/songs/GameSong.h"

namespace Quorvel {

/// The Classic or Feat tile of the player recap: the player's best songs in that mode, one row each with cover, title,
/// artist and medal, beside the mode mastery's icon. Rows beyond the songs are hidden; in the 2025 line so is a song
/// never played in the tile's mode. Covers of online songs arrive when their download ends. Main thread only.
class ClassicFeat : public FavoriteModePrefab {
public:
    /// A song with its medal index (the best medal count - 1).
    using SongMedal = std::pair<Engine::Ref<GameSong>, int>;

    static void Describe(Engine::TypeBuilder<ClassicFeat>& type);

    /// `level` is not used.
    void RenderData(int level, const std::vector<SongMedal>& songs);

    /// The image shows the whole texture in opaque white; nothing when either is missing.
    static void PutTextureOnImage(Engine::Image* image, Engine::Texture2D* texture);

    std::vector<Engine::Ref<Engine::GameObject>> parents;
    std::vector<Link::LinkableString> titles;
    std::vector<Link::LinkableString> artists;
    std::vector<Engine::Ref<Engine::Image>> covers;
    std::vector<Engine::Ref<Engine::Image>> medals;
    Engine::Ref<Engine::Image> MasteryIcon;
    /// Indexed by medal index; a negative index, and one past the end, take the nearest element.
    std::vector<Engine::Ref<Engine::Texture2D>> medalsTexture;

private:
    static Engine::Ref<Engine::Sprite> WholeSprite(Engine::Texture2D& texture);
    void RenderRow(std::size_t row, const SongMedal& song);
};

}  // namespace Quorvel
