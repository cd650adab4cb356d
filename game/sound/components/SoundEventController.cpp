/*
 * Turns a screen name into parameter values on a sound-event asset and then plays it.
 * UpdateParameters sets the matching entry's parameters in list order before it calls Play, so the
 * sound starts with them in place. Without an asset neither method does anything.
 */
#include "game/sound/components/SoundEventController.h"

#include <algorithm>

namespace Quorvel {
namespace {

const Engine::Registered<SoundEventController> c_SoundEventControllerType("Quorvel.SoundEventController");

}  // namespace

void SoundEventController::Describe(Engine::TypeBuilder<SoundEventController>& type) {
    type.Field("soundEvent", &SoundEventController::soundEvent);
    type.Method("UpdateParameters", &SoundEventController::UpdateParameters);
    type.Method("Stop", &SoundEventController::Stop);
}

void SoundEventController::UpdateParameters(const std::string& screenName) {
    if (!soundEvent) {
        return;
    }
    const auto& entries = soundEvent->Parameters;
    // The name must match exactly, and the first match wins over later entries for the same
    // screen.
    const auto found =
        std::ranges::find_if(entries, [&](const SoundParameters& entry) { return entry.GameScreen == screenName; });
    if (found == entries.end()) {
        return;
    }
    // Copied, since a parameter change could reach the asset's list.
    const SoundParameters entry = *found;
    for (size_t i = 0; i < entry.ParameterString.size(); ++i) {
        // The names decide the count: with two names and one value the second parameter gets 0,
        // and surplus values are ignored.
        const std::int32_t value = i < entry.ParameterValue.size() ? entry.ParameterValue[i] : 0;
        soundEvent->SetParameter(entry.ParameterString[i], value);
    }
    soundEvent->Play();
}

void SoundEventController::Stop() {
    if (soundEvent) {
        soundEvent->Stop();
    }
}

}  // namespace Quorvel
