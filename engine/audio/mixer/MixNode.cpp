/*
 * Keeps two copies of a node's shape and carries edits from one to the other. The setters edit the
 * main thread's copy, then send a full copy of the fade points or chain as a MixChange, which
 * Apply swaps into the mixer's members. MixInto works on those members alone: it renders a block,
 * runs it through the links and adds it to the output. Volume, pan and mute skip this path;
 * ApplyFader reads them as atomics once per block.
 */
#include "engine/audio/mixer/MixNode.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {
namespace {

// Between two points in a line; like the nearest one before and after them all. `points` is not empty.
float InterpolateFade(const std::vector<FadePoint>& points, std::uint64_t clock) {
    // The first point strictly after `clock`, so the two clocks in the division below always
    // differ, even when points share a clock. With points (0, 0.0) and (256, 1.0), clock 64 gives
    // a progress and a volume of 0.25.
    const auto next = std::ranges::upper_bound(points, clock, {}, &FadePoint::Clock);
    if (next == points.begin()) {
        return next->Volume;
    }
    const FadePoint& previous = *(next - 1);
    if (next == points.end()) {
        return previous.Volume;
    }
    const auto progress = static_cast<float>(clock - previous.Clock) / static_cast<float>(next->Clock - previous.Clock);
    return previous.Volume + (next->Volume - previous.Volume) * progress;
}

// Drops the points that lie before the last one at or before `clock`: they no longer matter.
void ForgetPassed(std::vector<FadePoint>& points, std::uint64_t clock) {
    const auto passed = std::ranges::upper_bound(points, clock, {}, &FadePoint::Clock);
    // The last passed point stays because the current line starts from it. With points at 100, 200
    // and 300 and clock 250, only 100 goes.
    if (passed - points.begin() > 1) {
        points.erase(points.begin(), passed - 1);
    }
}

}  // namespace

void MixNode::SetPaused(bool paused) {
    // The exchange lets a call that changes nothing send nothing.
    if (m_Paused.exchange(paused) != paused) {
        MixChange change = Change(MixChange::Kind::Pause);
        change.Paused = paused;
        m_State->Changes.Send(std::move(change));
    }
}

void MixNode::SetVolume(float volume) {
    m_Volume = std::isfinite(volume) ? volume : 0.0f;
}

void MixNode::SetPan(float pan) {
    // NaN is caught first, since clamp would let it through.
    m_Pan = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
}

void MixNode::AddFadePoint(std::uint64_t clock, float volume) {
    ForgetPassed(m_FadePoints, DspClock());
    // A point with the same clock as others goes after them, which makes a jump: the volume runs
    // to the first one's value and takes the last one's at that clock.
    const auto later = std::ranges::upper_bound(m_FadePoints, clock, {}, &FadePoint::Clock);
    m_FadePoints.insert(later, {clock, volume});
    SendFadePoints();
}

void MixNode::ClearFadePoints() {
    m_FadePoints.clear();
    SendFadePoints();
}

float MixNode::FadeVolumeAt(std::uint64_t clock) const {
    return m_FadePoints.empty() ? 1.0f : InterpolateFade(m_FadePoints, clock);
}

Result MixNode::AddDsp(int index, std::shared_ptr<Dsp> dsp) {
    if (!dsp) {
        return Result::InvalidHandle;
    }
    if (index < c_Tail || index > std::ssize(m_Chain)) {
        return Result::InvalidParameter;
    }
    std::erase(m_Chain, dsp);
    // The index was checked against the chain before the erase, which may have shortened it. With
    // the fader and one processor, moving that processor to index 2 passes the check, but one link
    // is left, so it goes to the tail.
    const bool atTail = index == c_Tail || index > std::ssize(m_Chain);
    m_Chain.insert(atTail ? m_Chain.end() : m_Chain.begin() + index, std::move(dsp));
    SendChain(false);
    return Result::Ok;
}

Result MixNode::RemoveDsp(const std::shared_ptr<Dsp>& dsp) {
    if (!dsp) {
        return Result::InvalidHandle;
    }
    if (std::erase(m_Chain, dsp) == 0) {
        return Result::NotFound;
    }
    // Asks Send to settle, unlike AddDsp, because the caller may rely on the processor being idle
    // afterwards.
    SendChain(true);
    return Result::Ok;
}

std::vector<std::shared_ptr<Dsp>> MixNode::Dsps() const {
    auto dsps = m_Chain;
    std::erase(dsps, nullptr);
    return dsps;
}

void MixNode::MarkStopped() {
    if (!m_Stopped.exchange(true)) {
        m_State->Changes.Send(Change(MixChange::Kind::Stop));
    }
}

void MixNode::SendFadePoints() {
    MixChange change = Change(MixChange::Kind::FadePoints);
    change.FadePoints = m_FadePoints;
    m_State->Changes.Send(std::move(change));
}

void MixNode::SendChain(bool settle) {
    MixChange change = Change(MixChange::Kind::Chain);
    change.Chain = m_Chain;
    m_State->Changes.Send(std::move(change), settle);
}

void MixNode::Apply(MixChange& change) {
    switch (change.What) {
        case MixChange::Kind::Chain:
            // Swapping leaves the old chain in `change`, so its processors are not released here
            // on the mixer thread.
            std::swap(m_MixChain, change.Chain);
            break;
        case MixChange::Kind::FadePoints:
            std::swap(m_MixFadePoints, change.FadePoints);
            break;
        case MixChange::Kind::Pause:
            m_MixPaused = change.Paused;
            break;
        case MixChange::Kind::Stop:
            m_MixStopped = true;
            break;
        default:
            break;
    }
}

void MixNode::MixInto(Block& output) {
    // Returns before Render, so a paused node does not ask its source for any signal.
    if (m_MixPaused) {
        return;
    }
    Block block{};
    Render(block);
    // Index 0 runs last, so links before the null entry hear the signal after the fader, those
    // behind it before.
    for (auto link = m_MixChain.rbegin(); link != m_MixChain.rend(); ++link) {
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
    // Pan lowers the far side and never raises the near one: volume 1 and pan 0.5 give 0.5 left
    // and 1 right.
    const std::array target{volume * std::min(1.0f, 1.0f - pan), volume * std::min(1.0f, 1.0f + pan)};
    // There is nothing to glide from in the first block, or after a pause.
    if (m_GainsValidAt != m_State->Frames) {
        m_Gains = target;
    }
    for (int side = 0; side < c_MixChannels; ++side) {
        const float slope = (target[side] - m_Gains[side]) / c_BlockFrames;
        for (int frame = 0; frame < c_BlockFrames; ++frame) {
            // Counting from frame + 1 makes the last frame land on the target, where the next
            // block's glide starts.
            block[frame * c_MixChannels + side] *= m_Gains[side] + slope * static_cast<float>(frame + 1);
        }
    }
    m_Gains = target;
    m_GainsValidAt = m_State->Frames + c_BlockFrames;
}

void MixNode::ApplyFadePoints(Block& block) {
    if (m_MixFadePoints.empty()) {
        return;
    }
    const std::uint64_t start = DspClock();
    // Erasing keeps the capacity, so the mixer frees nothing.
    ForgetPassed(m_MixFadePoints, start);
    for (int frame = 0; frame < c_BlockFrames; ++frame) {
        const float volume = InterpolateFade(m_MixFadePoints, start + frame);
        block[frame * c_MixChannels] *= volume;
        block[frame * c_MixChannels + 1] *= volume;
    }
}

}  // namespace Engine::Audio
