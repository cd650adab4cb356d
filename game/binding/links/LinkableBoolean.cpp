/*
 * Drives targets from a flag. A push in `Linkable` matches each live link against the table built
 * here and calls the overload for its kind, which hands the flag to the target. The holders share
 * that one table, while each remembers for itself which entry a link resolved to.
 */
#include "game/binding/links/LinkableBoolean.h"

#include "engine/scene/GameObject.h"
#include "game/binding/linkers/Linkers.h"
#include "game/sound/components/AudioRemote.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableBoolean> c_LinkableBooleanType("Quorvel.Link.LinkableBoolean");

}  // namespace

void LinkableBoolean::Describe(Engine::TypeBuilder<LinkableBoolean>&) {}

LinkableBoolean::Targets& LinkableBoolean::Table() {
    using Self = LinkableBoolean;
    // `Insert` puts a kind before the first listed base, so a remote or linker that is a behaviour
    // finds its own entry although `Behaviour` is added earlier. Matched as a behaviour, it would
    // have its enabled flag changed instead.
    static Targets table = LinkTargets<bool>::Of<Self>()
                               .Add<DataAssets::Variables::DataAssetVariable<bool>>(&Self::UpdateComponent)
                               .Add<Engine::GameObject>(&Self::UpdateComponent)
                               .Add<Engine::Behaviour>(&Self::UpdateComponent)
                               .Add<AudioRemote>(&Self::UpdateComponent)
                               .Add<DataAssets::Variables::BooleanLinker>(&Self::UpdateComponent);
    return table;
}

void LinkableBoolean::UpdateComponent(const bool& value, DataAssets::Variables::DataAssetVariable<bool>& variable) {
    variable.SetValue(value);
}

void LinkableBoolean::UpdateComponent(const bool& value, Engine::GameObject& object) {
    // Under an inactive parent this reads false: a pushed false is dropped, while a pushed true
    // calls `SetActive` at every push.
    if (object.ActiveInHierarchy() != value) {
        object.SetActive(value);
    }
}

void LinkableBoolean::UpdateComponent(const bool& value, Engine::Behaviour& behaviour) {
    behaviour.SetEnabled(value);
}

void LinkableBoolean::UpdateComponent(const bool& value, AudioRemote& remote) {
    remote.SetIsPlaying(value);
}

void LinkableBoolean::UpdateComponent(const bool& value, DataAssets::Variables::BooleanLinker& linker) {
    linker.SetValue(value);
}

}  // namespace Quorvel::Link
