#pragma once

#include "game/binding/links/Linkable.h"
#include "game/songs/Difficulty.h"

namespace Engine {
class Text;
}

namespace Quorvel::DataAssets::Variables {
template <class T>
class DataAssetVariable;
class DifficultyLinker;
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::Link {

/// Pushes a song's difficulty into texts, as its name, and into difficulty variables and linkers. Main thread only.
class LinkableDifficulty : public Linkable<Difficulty> {
public:
    static void Describe(Engine::TypeBuilder<LinkableDifficulty>& type);

    LinkableDifficulty() : Linkable(&Table) {}

    static Targets& Table();

    void UpdateComponent(const Difficulty& value, Engine::Text& text);
    void UpdateComponent(const Difficulty& value, DataAssets::Variables::DataAssetVariable<Difficulty>& variable);
    void UpdateComponent(const Difficulty& value, DataAssets::Variables::DifficultyLinker& linker);
};

}  // namespace Quorvel::Link
