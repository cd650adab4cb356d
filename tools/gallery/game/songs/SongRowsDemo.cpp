/*
 * Pairs the song linkers below this object with the catalogue's songs by index, once at the start.
 * Each paired row gets its song, a click handler and a localised difficulty on its chip. A click
 * goes to `ShowChosen`, which copies the row's title into the caption. Labels are found by scene
 * path, so the hierarchy and the row names must match the strings used here.
 */
#include "tools/gallery/game/songs/SongRowsDemo.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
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
    // Stops at the shorter list: with 5 rows and 3 songs, rows 3 and 4 keep what the scene gave
    // them and get no click handler.
    for (std::size_t index = 0; index < rows.size() && index < songs.size(); ++index) {
        // Must come before the chip's text is set below, or the linker would overwrite it.
        rows[index]->SetValue(songs[index]);
        // The linker writes the difficulty's name; the chip shows it as the song lists say it.
        const Engine::Ref<Engine::GameObject> row = rows[index]->GetGameObject();
        if (const Engine::Ref<Engine::Button> button = row->GetComponent<Engine::Button>()) {
            // `row` is captured by value because the handler outlives this loop, and it is tested
            // on each click in case the object is gone by then.
            button->OnClick.Subscribe(this, [this, row] {
                if (row) {
                    ShowChosen(*row);
                }
            });
        }
        // The row's name is part of the path, so rows that share a name would lead to the same
        // chip.
        const auto chip = Engine::GameObject::Find("Songs/List/Viewport/Content/" + row->Name() + "/Chevron/Label");
        if (const Engine::Ref<Engine::Text> label = chip ? chip->GetComponent<Engine::Text>() : nullptr) {
            const Quorvel::Difficulty difficulty = songs[index]->Difficulty_;
            // The two editions have separate `EnumUtils`, so the wording has to be chosen by
            // edition.
            label->SetText(GetEdition() == Engine::Edition::ZR2024 ? Quorvel::ZR2024::EnumUtils::Localized(difficulty)
                                                                   : Quorvel::EnumUtils::Localized(difficulty));
        }
    }
}

void SongRowsDemo::ShowChosen(const Engine::GameObject& row) {
    // The title is read from the row's label at the time of the click, so the caption repeats what
    // the row shows.
    const auto title = Engine::GameObject::Find("Songs/List/Viewport/Content/" + row.Name() + "/Texts/Label");
    const auto chosen = Engine::GameObject::Find("Songs/List/Viewport/Content/Chosen");
    const Engine::Ref<Engine::Text> titleText = title ? title->GetComponent<Engine::Text>() : nullptr;
    const Engine::Ref<Engine::Text> chosenText = chosen ? chosen->GetComponent<Engine::Text>() : nullptr;
    if (titleText && chosenText) {
        chosenText->SetText("Chosen: " + titleText->GetText());
    }
}

}  // namespace Gallery
