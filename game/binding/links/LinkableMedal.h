#pragma once

#include "game/binding/links/Linkable.h"
#include "game/enums/GameEnums.h"

namespace Quorvel {
class AudioRemote;
}

namespace Quorvel::DataAssets::Variables {
template <class T>
class DataAssetVariable;
class MedalLinker;
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::Link {

/// Pushes a medal into medal variables and linkers, and into the parameter of remote sounds as 1 (bronze) to 5
/// (diamond), or 0 for `Count`, `Any` and anything past them. Main thread only.
class LinkableMedal : public Linkable<Medal> {
public:
    static void Describe(Engine::TypeBuilder<LinkableMedal>& type);

    LinkableMedal() : Linkable(&Table) {}

    /// For the subsystems that own a kind of target; while types register.
    static Targets& Table();

    /// The parameter value that a remote sound gets for the medal.
    static float SoundParameterOf(Medal medal);

    void UpdateComponent(const Medal& value, DataAssets::Variables::DataAssetVariable<Medal>& variable);
    void UpdateComponent(const Medal& value, DataAssets::Variables::MedalLinker& linker);
    void UpdateComponent(const Medal& value, AudioRemote& remote);
};

}  // namespace Quorvel::Link
