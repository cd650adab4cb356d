/*
 * Turns a clip into a vector of floats and copies blocks out of such a vector. The caller owns
 * both the vector and the position, so ReadFrom keeps no state of its own.
 */
#include "app/audio/ClipSamples.h"

#include <algorithm>

#include "engine/core/log/Log.h"
#include "engine/core/reflection/Enum.h"

namespace QBGame::Audio {

std::optional<std::vector<float>> DecodeClip(Engine::AudioClip& clip) {
    if (clip.LoadState() != Engine::AudioDataLoadState::Loaded) {
        clip.LoadAudioData();
    }
    // Asks again, because the state may still be other than Loaded after the call above.
    if (clip.LoadState() != Engine::AudioDataLoadState::Loaded) {
        const auto state = static_cast<int64_t>(clip.LoadState());
        Engine::Log::Error("Clip Loading error : " + Engine::EnumTableOf<Engine::AudioDataLoadState>().NameOf(state));
        return std::nullopt;
    }
    std::vector<float> data(static_cast<size_t>(clip.Samples()) * static_cast<size_t>(clip.Channels()));
    if (!data.empty()) {
        clip.GetData(data, 0);
    }
    clip.UnloadAudioData();
    return data;
}

int ReadFrom(const std::vector<float>& data, int64_t& position, std::span<float> buffer, int offset, int count) {
    // A position that was moved before the start, or an offset before the buffer, would read or write outside them.
    if (position < 0 || offset < 0) {
        return 0;
    }
    const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(data.size()) - position);
    const int64_t room = std::max<int64_t>(0, static_cast<int64_t>(buffer.size()) - offset);
    // The smallest limit wins: with 10 values, position 8, count 4 and ample room, 2 are copied
    // and the position becomes 10. A negative count copies none.
    const int n = static_cast<int>(std::min({left, static_cast<int64_t>(std::max(count, 0)), room}));
    std::copy_n(data.begin() + position, n, buffer.begin() + offset);
    position += n;
    return n;
}

}  // namespace QBGame::Audio
