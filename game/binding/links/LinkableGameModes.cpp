/*
 * Shows a game mode as text and forwards it to mode variables and linkers. The text is written at
 * every push, whereas the other two overloads first check the edition.
 */
#include "game/binding/links/LinkableGameModes.h"

#include "engine/core/reflection/Enum.h"
#include "engine/ui/graphics/Text.h"
#include "game/binding/linkers/GameLinkers.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableGameModes> c_LinkableGameModesType("Quorvel.Link.LinkableGameModes");

}  // namespace

void LinkableGameModes::Describe(Engine::TypeBuilder<LinkableGameModes>&) {}

LinkableGameModes::Targets& LinkableGameModes::Table() {
    using Self = LinkableGameModes;
    static Targets table = LinkTargets<GameModes>::Of<Self>()
                               .Add<Engine::Text>(&Self::UpdateComponent)
                               .Add<DataAssets::Variables::DataAssetVariable<GameModes>>(&Self::UpdateComponent)
                               .Add<DataAssets::Variables::GameModesLinker>(&Self::UpdateComponent);
    return table;
}

void LinkableGameModes::UpdateComponent(const GameModes& value, Engine::Text& text) {
    // The text shows the name that reflection gives the value, so renaming a mode can change what
    // is on screen.
    text.SetText(Engine::EnumName(value));
}

void LinkableGameModes::UpdateComponent(const GameModes& value,
                                        DataAssets::Variables::DataAssetVariable<GameModes>& variable) {
    // In another edition the variable keeps its value, although the holder has already stored the
    // new one before pushing.
    if (m_Edition == Engine::Edition::ZR2024) {
        variable.SetValue(value);
    }
}

void LinkableGameModes::UpdateComponent(const GameModes& value, DataAssets::Variables::GameModesLinker& linker) {
    // Without the call the linker neither becomes a constant nor updates its own links.
    if (m_Edition == Engine::Edition::ZR2024) {
        linker.SetValue(value);
    }
}

}  // namespace Quorvel::Link
