/*
 * Finds and opens the sound files behind an event's layers. Decoded sounds are kept in m_Samples,
 * one slot per layer, and SoundOfLayer fills an empty slot on demand, whether a play or
 * LoadSampleData asks.
 */
#include "engine/audio/events/EventDescription.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/files/SoundFiles.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/log/Log.h"

namespace Engine::Audio {
namespace {

// A .wav file wins over an .ogg file of the same name.
Result OpenLayerSound(const EventLayer& layer, std::shared_ptr<Sound>& sound) {
    auto file = ContentFiles::Find(layer.Sound + ".wav");
    if (!file) {
        file = ContentFiles::Find(layer.Sound + ".ogg");
    }
    if (!file) {
        return Result::FileNotFound;
    }
    if (layer.Stream) {
        return OpenStream(*file, sound);
    }
    std::shared_ptr<SampleSound> decoded;
    const Result result = LoadSound(*file, decoded);
    sound = decoded;
    return result;
}

}  // namespace

EventDescription::EventDescription(EventDefinition definition)
    : m_Definition(std::move(definition)), m_Samples(m_Definition.Layers.size()) {}

// One failure sets Error, but the remaining layers are still loaded. Streamed layers are opened
// and dropped again, so a missing file shows here too.
void EventDescription::LoadSampleData() {
    m_LoadingState = SampleLoadingState::Loaded;
    for (std::size_t layer = 0; layer < m_Samples.size(); ++layer) {
        if (!SoundOfLayer(layer)) {
            m_LoadingState = SampleLoadingState::Error;
        }
    }
}

void EventDescription::UnloadSampleData() {
    std::ranges::fill(m_Samples, nullptr);
    m_LoadingState = SampleLoadingState::Unloaded;
}

std::shared_ptr<Sound> EventDescription::SoundOfLayer(std::size_t layer) {
    std::shared_ptr<Sound> sound = m_Samples.at(layer);
    if (sound) {
        return sound;
    }
    const EventLayer& definition = m_Definition.Layers[layer];
    if (const Result result = OpenLayerSound(definition, sound); result != Result::Ok) {
        Log::Error(fmt::format("{} cannot play {}: {}", Path(), definition.Sound, ToString(result)));
    } else if (!definition.Stream) {
        // Streams are not kept, so each call opens a new one. After a failure the slot stays
        // empty, and the next call tries again.
        m_Samples[layer] = sound;
    }
    return sound;
}

}  // namespace Engine::Audio
