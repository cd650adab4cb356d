/*
 * Derives a driver's identifier from its name alone and its speaker mode from the channel count,
 * where anything below two reads as MONO.
 */
#include "engine/audio/devices/RecordDriver.h"

#include "engine/audio/devices/NameGuid.h"

namespace Engine::Audio {

Guid RecordDriverInfo::Id() const {
    return GuidOfName(Name);
}

std::string RecordDriverInfo::SpeakerMode() const {
    if (Channels > 2) {
        return "SURROUND";
    }
    return Channels == 2 ? "STEREO" : "MONO";
}

}  // namespace Engine::Audio
