#pragma once

#include <string>

#include "framework/sheets/BaseRSD.h"

namespace QBGame {

/// The volume factor of a sound, by the clip's name ("MusicVolume" for the music): the sheet "SoundVolume".
/// Main thread only.
class SoundVolumeRSD : public ZADidaz::BaseRSD {
public:
    static void Describe(Engine::TypeBuilder<SoundVolumeRSD>& type);

    static void Init();
    static void FetchRSD();
    /// 1 for a name that no row holds.
    static float GetVolumeCoef(const std::string& soundName);

    std::string Name;
    float Volume = 1.0f;
};

}  // namespace QBGame
