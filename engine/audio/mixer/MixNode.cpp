#include "engine/audio/mixer/MixNode.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

void MixNode::SetVolume(float volume) {
    m_Volume = std::isfinite(volume) ? volume : 0.0f;
}

void MixNode::SetPan(float pan) {
    m_Pan = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
}

void MixNode::AddFadePoint(std::uint64_t clock, float volume) {
    const std::scoped_lock lock(m_State->Mutex);
    const auto later = std::ranges::upper_bound(m_FadePoints, clock, {}, &FadePoint::Clock);
    m_FadePoints.insert(later, {clock, volume});
}

void MixNode::ClearFadePoints() {
    const std::scoped_lock lock(m_State->Mutex);
    m_FadePoints.clear();
}

float MixNode::FadeVolumeAt(std::uint64_t clock) const {
    const std::scoped_lock lock(m_State->Mutex);
    return m_FadePoints.empty() ? 1.0f : InterpolateFade(clock);
}

Result MixNode::AddDsp(int index, std::shared_ptr<Dsp> dsp) {
    if (!dsp) {
        return Result::InvalidHandle;
    }
    const std::scoped_lock lock(m_State->Mutex);
    if (index < c_Tail || index > std::ssize(m_Chain)) {
        return Result::InvalidParameter;
    }
    std::erase(m_Chain, dsp);
    const bool atTail = index == c_Tail || index > std::ssize(m_Chain);
    m_Chain.insert(atTail ? m_Chain.end() : m_Chain.begin() + index, std::move(dsp));
    return Result::Ok;
}

Result MixNode::RemoveDsp(const std::shared_ptr<Dsp>& dsp) {
    if (!dsp) {
        return Result::InvalidHandle;
    }
    const std::scoped_lock lock(m_State->Mutex);
    return std::erase(m_Chain, dsp) > 0 ? Result::Ok : Result::NotFound;
}

std::vector<std::shared_ptr<Dsp>> MixNode::Dsps() const {
    const std::scoped_lock lock(m_State->Mutex);
    auto dsps = m_Chain;
    std::erase(dsps, nullptr);
    return dsps;
}

void MixNode::MixInto(Block& output) {
    if (m_Paused) {
        return;
    }
    Block block{};
    Render(block);
    for (auto link = m_Chain.rbegin(); link != m_Chain.rend(); ++link) {
        if (!*link) {
            ApplyFader(block);
            ApplyFadePoints(block);
        } else if (!(*link)->Bypass()) {
            (*link)->Process(block);
        }
    }
    std::ranges::transform(output, block, output.begin(), std::plus());
}

void MixNode::ApplyFader(Block& block) {
    const float volume = m_Mute ? 0.0f : m_Volume.load();
    const float pan = m_Pan;
    const std::array target{volume * std::min(1.0f, 1.0f - pan), volume * std::min(1.0f, 1.0f + pan)};
    // There is nothing to glide from in the first block, or after a pause.
    if (m_GainsValidAt != m_State->Frames) {
        m_Gains = target;
    }
    for (int side = 0; side < c_MixChannels; ++side) {
        const float slope = (target[side] - m_Gains[side]) / c_BlockFrames;
        for (int frame = 0; frame < c_BlockFrames; ++frame) {
            block[frame * c_MixChannels + side] *= m_Gains[side] + slope * static_cast<float>(frame + 1);
        }
    }
    m_Gains = target;
    m_GainsValidAt = m_State->Frames + c_BlockFrames;
}

void MixNode::ApplyFadePoints(Block& block) {
    if (m_FadePoints.empty()) {
        return;
    }
    const std::uint64_t start = DspClock();
    while (m_FadePoints.size() > 1 && m_FadePoints[1].Clock <= start) {
        m_FadePoints.erase(m_FadePoints.begin());
    }
    for (int frame = 0; frame < c_BlockFrames; ++frame) {
        const float volume = InterpolateFade(start + frame);
        block[frame * c_MixChannels] *= volume;
        block[frame * c_MixChannels + 1] *= volume;
    }
}

float MixNode::InterpolateFade(std::uint64_t clock) const {
    const auto next = std::ranges::upper_bound(m_FadePoints, clock, {}, &FadePoint::Clock);
    if (next == m_FadePoints.begin()) {
        return next->Volume;
    }
    const FadePoint& previous = *(next - 1);
    if (next == m_FadePoints.end()) {
        return previous.Volume;
    }
    const auto progress = static_cast<float>(clock - previous.Clock) / static_cast<float>(next->Clock - previous.Clock);
    return previous.Volume + (next->Volume - previous.Volume) * progress;
}

}  // namespace Engine::Audio
