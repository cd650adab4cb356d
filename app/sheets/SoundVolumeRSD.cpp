/*
 * Turns the rows of the sheet "SoundVolume" into a table from name to factor, built on the first
 * lookup and rebuilt after pulls.
 */
#include "app/sheets/SoundVolumeRSD.h"

#include <map>
#include <optional>

#include "engine/core/object/ProcessState.h"
#include "framework/sheets/RSD.h"

namespace QBGame {
namespace {

const Engine::Registered<SoundVolumeRSD> c_SoundVolumeRSDType("QBGame.SoundVolumeRSD");

struct VolumeStatics {
    // No value means that nothing was loaded yet. An empty map means that the sheet gave no rows,
    // and lookups then answer 1 without running Init again.
    std::optional<std::map<std::string, float>> nameToVolume;
};

VolumeStatics& Volumes() {
    return Engine::ProcessState<VolumeStatics>();
}

}  // namespace

void SoundVolumeRSD::Describe(Engine::TypeBuilder<SoundVolumeRSD>& type) {
    type.Field("Name", &SoundVolumeRSD::Name);
    type.Field("Volume", &SoundVolumeRSD::Volume);
}

void SoundVolumeRSD::Init() {
    Volumes().nameToVolume.emplace();
    FetchRSD();
    ZADidaz::RSD::RegisterOnPullSuccess(&SoundVolumeRSD::FetchRSD, true);
}

void SoundVolumeRSD::FetchRSD() {
    // Starts from a new map, so a name taken out of the sheet goes back to 1 after the pull.
    auto& table = Volumes().nameToVolume.emplace();
    for (const std::shared_ptr<SoundVolumeRSD>& row : ZADidaz::RSD::GetSheet<SoundVolumeRSD>("SoundVolume")) {
        // The first row of a name counts.
        table.emplace(row->Name, row->Volume);
    }
}

float SoundVolumeRSD::GetVolumeCoef(const std::string& soundName) {
    if (!Volumes().nameToVolume) {
        Init();
    }
    const auto& table = *Volumes().nameToVolume;
    const auto found = table.find(soundName);
    return found == table.end() ? 1.0f : found->second;
}

}  // namespace QBGame
