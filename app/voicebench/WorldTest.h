#pragma once

#include <optional>
#include <vector>

#include "engine/audio/scene/AudioClip.h"
#include "engine/audio/scene/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace QBGame::Gameplay {

/// A developer's bench for the vocoder: analyses a single-channel clip, multiplies its fundamental frequency by a
/// factor and plays the resynthesis as a new clip "Test". Without the vocoder's library it logs why and plays nothing.
/// Nothing of the app makes one. Main thread only; the work stalls the frame.
class WorldTest : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<WorldTest>& type);

    void Play();
    void PlayFiltered();

    /// Linear interpolation of (x, y) at the query points xx into yy; nothing calls it.
    static void interp1(const double* x, int x_tam, const double* y, const double* xx, int xx_tam, double* yy);
    /// The index below `len` whose x lies below `value` by the least; -1 when none does. Nothing calls it.
    static int findNearestNeighbourIndex(double value, const double* x, int len);

private:
    /// Every sample, interleaved; none when the data does not load.
    static std::optional<std::vector<double>> LoadClip(Engine::AudioClip& clip);
    void PlayWithEngine(const std::vector<double>& audioData, int channels, int sampleRate);

    Engine::Ref<Engine::AudioSource> m_Source;
    Engine::Ref<Engine::AudioClip> m_Clip;
    double m_F0Scale = 1.6789;
};

}  // namespace QBGame::Gameplay
