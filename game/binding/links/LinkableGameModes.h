#pragma once

#include "engine/core/object/Edition.h"
#include "game/binding/links/Linkable.h"
#include "game/enums/GameEnums.h"

namespace Engine {
class Text;
}

namespace Quorvel::DataAssets::Variables {
template <class T>
class DataAssetVariable;
class GameModesLinker;
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::Link {

/// Pushes a game mode into texts, as its name. In 2024 it also drives game-mode variables and linkers, which the
/// 2025 screens do not have. Main thread only.
class LinkableGameModes : public Linkable<GameModes> {
public:
    static void Describe(Engine::TypeBuilder<LinkableGameModes>& type);

    LinkableGameModes() : Linkable(&Table), m_Edition(Engine::CreationEdition()) {}

    /// For the subsystems that own a kind of target; while types register.
    static Targets& Table();

    /// A value without a name shows as its number.
    void UpdateComponent(const GameModes& value, Engine::Text& text);
    void UpdateComponent(const GameModes& value, DataAssets::Variables::DataAssetVariable<GameModes>& variable);
    void UpdateComponent(const GameModes& value, DataAssets::Variables::GameModesLinker& linker);

private:
    Engine::Edition m_Edition;
};

}  // namespace Quorvel::Link
