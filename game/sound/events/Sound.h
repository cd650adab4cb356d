#pragma once

#include <memory>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Routine.h"

namespace Engine::Audio {
class ChannelGroup;
}

namespace Quorvel {

/// What the game can play: a sound event or a streamed file, either of which may carry a spectrum analyser. Held by
/// shared_ptr, so that a routine it started can tell whether it is still there. Main thread only.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    using Group = std::shared_ptr<Engine::Audio::ChannelGroup>;

    virtual ~Sound() = default;

    /// A null group is the mixer's master group.
    virtual void Play(bool loop, Group group, bool halfSpectrum) = 0;
    virtual Engine::Routine PlayAsync(bool loop, Group group, bool halfSpectrum) = 0;
    virtual void Stop() = 0;
    virtual void Pause(bool pause) = 0;
    virtual void Destroy() = 0;
    virtual void CreateAudioSpectrum(int bins) = 0;
    /// The analyser's own array, valid until its next update; null without one.
    virtual const std::vector<float>* GetSpectrum() = 0;
    virtual void DestroyAudioSpectrum() = 0;

    bool CreatesAudioSpectrum() const { return m_CreateAudioSpectrum; }
    int FreqBins() const { return m_FreqBins; }
    Engine::Edition GetEdition() const { return m_Edition; }

    /// A full spectrum has 2048 bins (a window of 4096), a half one 1024.
    static int SpectrumBins(bool halfSpectrum) { return halfSpectrum ? 1024 : 2048; }

protected:
    bool m_CreateAudioSpectrum = false;
    int m_FreqBins = 0;
    const Engine::Edition m_Edition = Engine::CreationEdition();
};

}  // namespace Quorvel
