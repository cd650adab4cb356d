/*
 * Loads a song's beat file once, in the constructor, and then answers two questions about the
 * playing time: whether a beat is due, and which tempo is in force. The parsed data stays as read,
 * while a time sequence built from its beats holds the position that moves. Both queries first
 * test the invalid flag, so a song without usable beats needs no special care from callers.
 */
#include "game/songs/SongBeats.h"

#include <exception>

#include "engine/core/log/Log.h"
#include "engine/core/reflection/Json.h"
#include "game/binding/events/GameEvent.h"
#include "game/songs/GameSong.h"

namespace Quorvel {

void SongBeats::SpectrumBand::Describe(Engine::TypeBuilder<SpectrumBand>& type) {
    type.Field("startIndex", &SpectrumBand::startIndex);
    type.Field("endIndex", &SpectrumBand::endIndex);
    type.Field("mainIndex", &SpectrumBand::mainIndex);
}

void SongBeats::BPM::Describe(Engine::TypeBuilder<BPM>& type) {
    type.Field("startTime", &BPM::startTime);
    type.Field("value", &BPM::value);
}

void SongBeats::SongBeatsData::Describe(Engine::TypeBuilder<SongBeatsData>& type) {
    type.Field("song", &SongBeatsData::song);
    type.Field("spectrumBands", &SongBeatsData::spectrumBands);
    type.Field("spectrumIndexSelection", &SongBeatsData::spectrumIndexSelection);
    type.Field("bpm", &SongBeatsData::bpm);
    type.Field("beats", &SongBeatsData::beats);
}

SongBeats::SongBeats(GameSong& song) {
    if (!song.IsAssetExist(Singable::AssetType::Beat)) {
        return;
    }
    const std::string text = Singable::LoadAssetText(song.GetAssetPath(Singable::AssetType::Beat));
    if (song.Sub && !text.starts_with("{")) {
        return;
    }
    try {
        // The invalid flag starts out true and is cleared only after the parse and the sequence
        // both succeed, so an early return needs no clean-up.
        data = Engine::Json::FromJson<SongBeatsData>(text);
    } catch (const std::exception& failure) {
        Engine::Log::Error("Cannot read the beats of " + song.SongId() + " : " + failure.what());
        return;
    }
    _timeSequence = TimeSequence(data.beats);
    m_Invalid = false;
}

void SongBeats::Init() {
    _timeSequence.Reset();
}

bool SongBeats::TryRaiseEvent(float time, Event::GameEvent* beatEvent) {
    // A null event is turned away before the sequence is asked, so such a call cannot use up a
    // beat.
    if (m_Invalid || beatEvent == nullptr) {
        return false;
    }
    if (!_timeSequence.IsTimeValid(time)) {
        return false;
    }
    beatEvent->Raise();
    return true;
}

bool SongBeats::TryGetBPM(float time, float& value) const {
    value = -1.0f;
    if (m_Invalid || data.bpm.empty()) {
        return false;
    }
    // The scan has no early exit, so the last match in list order wins. With entries of 120 from 0
    // s and 140 from 30 s, a time of 10 gives 120 and a time of 31 gives 140.
    for (const BPM& entry : data.bpm) {
        if (entry.startTime <= time) {
            value = entry.value;
        }
    }
    return value != -1.0f;
}

}  // namespace Quorvel
