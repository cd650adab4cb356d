#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"
#include "game/containers/TimeSequence.h"

namespace Quorvel {

namespace Event {
class GameEvent;
}
class GameSong;

/// A song's beat clock, read from its beat file: it raises a beat event once the playing time passes the next beat,
/// one beat a call. A missing file, a file of an online-list song that is no JSON object (an error page) and a file
/// that cannot be read as beats all make it `Invalid`, which raises nothing. Main thread only.
class SongBeats {
public:
    struct SpectrumBand {
        static void Describe(Engine::TypeBuilder<SpectrumBand>& type);

        std::int32_t startIndex = 0;
        std::int32_t endIndex = 0;
        std::int32_t mainIndex = 0;
    };

    struct BPM {
        static void Describe(Engine::TypeBuilder<BPM>& type);

        float startTime = 0.0f;  // seconds
        float value = 0.0f;      // beats per minute
    };

    /// The beat file's JSON object.
    struct SongBeatsData {
        static void Describe(Engine::TypeBuilder<SongBeatsData>& type);

        const std::vector<float>& Beats() const { return beats; }

        std::string song;
        std::vector<SpectrumBand> spectrumBands;
        std::vector<std::int32_t> spectrumIndexSelection;
        std::vector<BPM> bpm;
        std::vector<float> beats;  // seconds, ascending
    };

    explicit SongBeats(GameSong& song);

    /// Back to the first beat.
    void Init();
    /// False for an invalid clock, a missing event, a time before the next beat or no beat left.
    bool TryRaiseEvent(float time, Event::GameEvent* beatEvent);
    /// The tempo in force at `time` (the last entry starting at or before it); -1 and false when there is none.
    bool TryGetBPM(float time, float& value) const;

    bool Invalid() const { return m_Invalid; }
    const SongBeatsData& Data() const { return data; }

private:
    SongBeatsData data;
    TimeSequence _timeSequence;
    bool m_Invalid = true;
};

}  // namespace Quorvel
