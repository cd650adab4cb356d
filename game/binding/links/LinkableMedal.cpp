/*
 * Passes a medal unchanged to variables and linkers, and converts it to a number for sounds. The
 * conversion is a static function without state, so the value for a medal can be had without a
 * holder.
 */
#include "game/binding/links/LinkableMedal.h"

#include <cstdint>

#include "game/binding/linkers/Linkers.h"
#include "game/sound/components/AudioRemote.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableMedal> c_LinkableMedalType("Quorvel.Link.LinkableMedal");

// Compared with the medal's number plus one, not with the number itself; a new medal that needs a
// sound value means raising it.
constexpr std::int32_t c_FirstWithoutSound = 6;

}  // namespace

void LinkableMedal::Describe(Engine::TypeBuilder<LinkableMedal>&) {}

LinkableMedal::Targets& LinkableMedal::Table() {
    using Self = LinkableMedal;
    static Targets table = LinkTargets<Medal>::Of<Self>()
                               .Add<DataAssets::Variables::DataAssetVariable<Medal>>(&Self::UpdateComponent)
                               .Add<DataAssets::Variables::MedalLinker>(&Self::UpdateComponent)
                               .Add<AudioRemote>(&Self::UpdateComponent);
    return table;
}

float LinkableMedal::SoundParameterOf(Medal medal) {
    // Wrapping 32-bit arithmetic, as the sound banks were authored against.
    const auto next = static_cast<std::int32_t>(static_cast<std::uint32_t>(medal) + 1u);
    // A medal numbered 4 gives 5 and passes as 5.0; one numbered 5 gives 6, fails the test and
    // becomes 0.
    return next < c_FirstWithoutSound ? static_cast<float>(next) : 0.0f;
}

void LinkableMedal::UpdateComponent(const Medal& value, DataAssets::Variables::DataAssetVariable<Medal>& variable) {
    variable.SetValue(value);
}

void LinkableMedal::UpdateComponent(const Medal& value, DataAssets::Variables::MedalLinker& linker) {
    linker.SetValue(value);
}

void LinkableMedal::UpdateComponent(const Medal& value, AudioRemote& remote) {
    remote.SetSoundParameterValue(SoundParameterOf(value));
}

}  // namespace Quorvel::Link
