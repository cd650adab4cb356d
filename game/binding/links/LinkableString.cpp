/*
 * Delivers an optional text to four kinds of target. Variables and linkers receive the optional
 * itself, so they can still tell absent from empty; texts and sounds take a plain string, so
 * absence is replaced on the way.
 */
#include "game/binding/links/LinkableString.h"

#include "engine/ui/graphics/Text.h"
#include "game/binding/linkers/Linkers.h"
#include "game/sound/components/AudioRemote.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableString> c_LinkableStringType("Quorvel.Link.LinkableString");

}  // namespace

void LinkableString::Describe(Engine::TypeBuilder<LinkableString>&) {}

LinkableString::Targets& LinkableString::Table() {
    using Self = LinkableString;
    // Inside this class `Text` is the optional string, so the UI component must be written as
    // Engine::Text.
    static Targets table = LinkTargets<Text>::Of<Self>()
                               .Add<DataAssets::Variables::DataAssetVariable<Text>>(&Self::UpdateComponent)
                               .Add<DataAssets::Variables::StringLinker>(&Self::UpdateComponent)
                               .Add<Engine::Text>(&Self::UpdateComponent)
                               .Add<AudioRemote>(&Self::UpdateComponent);
    return table;
}

void LinkableString::UpdateComponent(const Text& value, DataAssets::Variables::DataAssetVariable<Text>& variable) {
    variable.SetValue(value);
}

void LinkableString::UpdateComponent(const Text& value, DataAssets::Variables::StringLinker& linker) {
    linker.SetValue(value);
}

void LinkableString::UpdateComponent(const Text& value, Engine::Text& text) {
    text.SetText(value.value_or(""));
}

void LinkableString::UpdateComponent(const Text& value, AudioRemote& remote) {
    // Sets the name of the parameter, not its value. An absent name is still pushed, as an empty
    // one, and replaces the earlier name.
    remote.SetSoundParameterName(value.value_or(""));
}

}  // namespace Quorvel::Link
