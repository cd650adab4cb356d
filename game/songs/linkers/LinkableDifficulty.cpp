/*
 * Delivers a difficulty value to the kinds of target it may be linked to. A table lists the target
 * types, and each entry leads to the UpdateComponent overload for that type, which turns the value
 * into text or passes it on unchanged.
 */
#include "game/songs/linkers/LinkableDifficulty.h"

#include "engine/core/reflection/Enum.h"
#include "engine/ui/graphics/Text.h"
#include "game/binding/variables/DataAssetVariable.h"
#include "game/songs/linkers/SongLinkers.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableDifficulty> c_LinkableDifficultyType("Quorvel.Link.LinkableDifficulty");
const Engine::Registered<DataAssets::Variables::DataAssetVariable<Difficulty>> c_DifficultyVariable(
    "Quorvel.DataAssets.Variables.DifficultyVariable");

}  // namespace

// Adds no fields of its own to the description.
void LinkableDifficulty::Describe(Engine::TypeBuilder<LinkableDifficulty>&) {}

// The table is built on the first call and then shared by all instances, whose constructor hands
// this function to the base class.
LinkableDifficulty::Targets& LinkableDifficulty::Table() {
    using Self = LinkableDifficulty;
    // The name UpdateComponent is overloaded, so the type given to each Add selects the function
    // meant. A new kind of target needs both an overload and an entry here.
    static Targets table = LinkTargets<Difficulty>::Of<Self>()
                               .Add<Engine::Text>(&Self::UpdateComponent)
                               .Add<DataAssets::Variables::DataAssetVariable<Difficulty>>(&Self::UpdateComponent)
                               .Add<DataAssets::Variables::DifficultyLinker>(&Self::UpdateComponent);
    return table;
}

void LinkableDifficulty::UpdateComponent(const Difficulty& value, Engine::Text& text) {
    text.SetText(Engine::EnumName(value));
}

void LinkableDifficulty::UpdateComponent(const Difficulty& value,
                                         DataAssets::Variables::DataAssetVariable<Difficulty>& variable) {
    variable.SetValue(value);
}

}  // namespace Quorvel::Link

namespace Quorvel::Link {

void LinkableDifficulty::UpdateComponent(const Difficulty& value, DataAssets::Variables::DifficultyLinker& linker) {
    linker.SetValue(value);
}

}  // namespace Quorvel::Link
