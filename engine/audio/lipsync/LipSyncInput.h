#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <span>

#include "engine/scene/Behaviour.h"

namespace Engine {

/// The voice that a LipSync hears: the audio source of the same object, if there is one, and whatever it is handed.
class LipSyncInput : public Behaviour {
public:
    /// Takes a block of interleaved samples, on any thread. Only its level counts, so a spectrum serves too.
    void OnDataReceived(std::span<const float> samples, int channels);

    /// The root mean square of the loudest block since the last call; none if no block has come.
    std::optional<float> TakeLevel();

protected:
    void Awake() override;

private:
    static void Measure(std::atomic<float>& level, std::span<const float> samples, int channels);

    // Negative while there is none. Shared with the mixer thread's handler, which may outlast this by a block.
    std::shared_ptr<std::atomic<float>> m_Level = std::make_shared<std::atomic<float>>(-1.0f);
};

}  // namespace Engine
