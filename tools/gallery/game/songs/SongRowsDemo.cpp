#include "tools/gallery/game/songs/SongRowsDemo.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "game/helpers/EnumUtils.h"
#include "game/helpers/zr2024/EnumUtils.h"
#include "game/songs/GameSongDatabase.h"
#include "game/songs/linkers/GameSongInfoLinker.h"

namespace Gallery {
namespace {

const Engine::Registered<SongRowsDemo> c_SongRowsDemoType("Gallery.SongRowsDemo");

}  // namespace

void SongRowsDemo::Describe(Engine::TypeBuilder<SongRowsDemo>&) {}

void SongRowsDemo::Start() {
    Quorvel::GameSongDatabase* catalogue = Quorvel::GameSongDatabase::Instance(GetEdition());
    if (!catalogue) {
        return;
    }
    const auto rows = GetGameObject()->GetComponentsInChildren<Quorvel::GameSongInfoLinker>();
    const auto& songs = catalogue->Songs();
    for (std::size_t index = 0; index < rows.size() && index < songs.size(); ++index) {
        rows[index]->SetValue(songs[index]);
        // The linker writes the difficulty's name; the chip shows it as the song lists say it.
        const auto chip = Engine::GameObject::Find("Songs/List/Viewport/Content/" +
                                                   rows[index]->GetGameObject()->Name() + "/Chevron/Label");
        if (const Engine::Ref<Engine::Text> label = chip ? chip->GetComponent<Engine::Text>() : nullptr) {
            const Quorvel::Difficulty difficulty = songs[index]->Difficulty_;
            label->SetText(GetEdition() == Engine::Edition::ZR2024 ? Quorvel::ZR2024::EnumUtils::Localized(difficulty)
                                                                   : Quorvel::EnumUtils::Localized(difficulty));
        }
    }
}

}  // namespace Gallery
