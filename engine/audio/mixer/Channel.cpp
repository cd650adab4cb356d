/*
 * Plays a sound by moving a fractional cursor through it and interpolating the frames around it. A
 * plain sound wraps or ends at its length; a channel behind a recording first aligns its cursor
 * with the record position, and fades out when it gets too close to the writer. Both paths share
 * Resample, which has Fetch gather the frames of a block. The main thread and the mixer meet in
 * atomics and in the change queue, through which a new position reaches Apply.
 */
#include "engine/audio/mixer/Channel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::Audio {
namespace {

constexpr float c_HighestFrequency = 16.0f * c_MixRate;
// The interpolation reads one frame before its position and two after.
constexpr int c_FramesBefore = 1;
constexpr int c_FramesAfter = 2;
// Ahead of the reported record position, yet so little that a latency control sees nothing to correct.
constexpr double c_StartLeadFrames = 4.0;
// Further behind than this, jumping to the present is less of a nuisance than catching up.
constexpr double c_LongestLagSeconds = 0.1;
constexpr int c_DeclickFrames = 64;

// A cubic that passes through `from` at t = 0 and `to` at t = 1. Its slope at each end is half the
// difference between the neighbours on either side, so that consecutive segments join without a
// kink.
float CatmullRom(float before, float from, float to, float after, float t) {
    const float slope = 0.5f * (to - before);
    const float curve = before - 2.5f * from + 2.0f * to - 0.5f * after;
    const float twist = 0.5f * (after - before) + 1.5f * (from - to);
    return ((twist * t + curve) * t + slope) * t + from;
}

// Runs from 1/64 at frame 0 to exactly 1 at frame 63, so that a fade in ends at full level and a
// fade out, one minus this, at silence.
float DeclickRamp(int frame) {
    return static_cast<float>(frame + 1) / c_DeclickFrames;
}

}  // namespace

Channel::Channel(std::shared_ptr<MixState> state, std::shared_ptr<Sound> sound, std::shared_ptr<Recording> recording)
    : MixNode(std::move(state)),
      m_Sound(std::move(sound)),
      m_Recording(std::move(recording)),
      m_Loop(m_Sound->Loop()),
      m_Frequency(static_cast<float>(m_Sound->Rate())) {
    // Room for about twice the sound's own rate, so that up to there the mixer thread need not
    // allocate.
    m_Fetched.reserve(static_cast<std::size_t>((2.0 * Step() + 1.0) * c_BlockFrames) * m_Sound->Channels());
}

void Channel::SetFrequency(float frequency) {
    // std::clamp would let a NaN through, and it would then spread to the cursor.
    m_Frequency = std::isnan(frequency) ? 0.0f : std::clamp(frequency, 0.0f, c_HighestFrequency);
}

std::uint32_t Channel::Position() {
    if (!m_Recording) {
        if (HasEnded()) {
            return 0;
        }
        if (m_SetPositionChange > m_State->Changes.Applied()) {
            return m_SetPosition;
        }
        return static_cast<std::uint32_t>(m_Cursor);
    }
    const auto written = static_cast<double>(m_Recording->FramesWritten());
    double cursor = m_Cursor;
    if (!Paused() && m_Flowing) {
        // The inverse of how RenderRecording derives the offset: the clock's mix frames, converted
        // to the sound's rate, are added back.
        cursor = m_CursorOffset + m_State->Clock.FramesAt(m_State->Now()) * m_Sound->Rate() / c_MixRate;
    } else if (!Paused() && m_Waiting) {
        // It has played what it could and goes on as soon as frames come: its cursor, short of the last block, would
        // make a channel that runs too fast seem to lag.
        cursor = written;
    }
    cursor = std::min(cursor, written);
    // The clock can be corrected backwards, but the answer must not follow: wrapped at the length,
    // one frame back from the start would read as a jump to the sound's last frame.
    m_Reported = std::max<std::int64_t>(m_Reported, std::llround(cursor));
    return static_cast<std::uint32_t>(m_Reported % m_Sound->Frames());
}

Result Channel::SetPosition(std::uint32_t frame) {
    if (m_Recording || frame >= m_Sound->Frames()) {
        return Result::InvalidParameter;
    }
    MixChange change = Change(MixChange::Kind::Position);
    change.Position = frame;
    m_State->Changes.Send(std::move(change));
    m_SetPosition = frame;
    // Read after Send, so that it counts this change too: if it is the seventh, Position answers
    // with the set frame until seven are applied.
    m_SetPositionChange = m_State->Changes.Sent();
    return Result::Ok;
}

void Channel::Apply(MixChange& change) {
    if (change.What == MixChange::Kind::Position) {
        m_Cursor = change.Position;
    } else {
        MixNode::Apply(change);
    }
}

std::uint32_t Channel::PositionMs() {
    // Widened first, because frame 5,000,000 times 1000 no longer fits 32 bits.
    return static_cast<std::uint32_t>(std::int64_t{Position()} * 1000 / m_Sound->Rate());
}

Result Channel::SetPositionMs(std::uint32_t milliseconds) {
    const std::int64_t frame = std::int64_t{milliseconds} * m_Sound->Rate() / 1000;
    // A time past the end becomes the length, which SetPosition refuses. Without the limit, the
    // cast could wrap a huge frame round to a valid one.
    return SetPosition(static_cast<std::uint32_t>(std::min(frame, m_Sound->Frames())));
}

void Channel::Render(Block& block) {
    if (m_Recording) {
        RenderRecording(block);
    } else {
        RenderSound(block);
    }
}

void Channel::RenderSound(Block& block) {
    const double step = Step();
    const auto length = static_cast<double>(m_Sound->Frames());
    Resample(block, step);
    const double cursor = m_Cursor + step * c_BlockFrames;
    if (cursor >= length) {
        // From now on Fetch takes the frame before frame 0 from the sound's end, so that the
        // interpolation runs smoothly across the seam.
        m_HasLooped = true;
        if (!m_Loop) {
            m_Ended = true;
        }
    }
    // Keeps the overshoot: in a sound of 1000 frames, an advance of 30 from 990 goes on at 20.
    m_Cursor = std::fmod(cursor, length);
}

void Channel::RenderRecording(Block& block) {
    const double step = Step();
    AlignWithRecording(step);
    if (!m_Aligned) {
        return;
    }

    const bool wasWaiting = m_Waiting.exchange(!HasFramesFor(step));
    if (m_Waiting) {
        m_Flowing = false;
        // Fades out from the last frame played instead of cutting off. That frame is cleared
        // afterwards, so that further blocks of waiting add silence.
        for (int i = 0; i < c_DeclickFrames * c_MixChannels; ++i) {
            block[i] = m_LastFrame[i % c_MixChannels] * (1.0f - DeclickRamp(i / c_MixChannels));
        }
        m_LastFrame = {};
        return;
    }

    Resample(block, step);
    if (wasWaiting) {
        for (int i = 0; i < c_DeclickFrames * c_MixChannels; ++i) {
            block[i] *= DeclickRamp(i / c_MixChannels);
        }
    }
    m_LastFrame = {block[c_BlockSamples - 2], block[c_BlockSamples - 1]};
    m_Cursor = m_Cursor + step * c_BlockFrames;
    // The clock's frame at the end of this block, which is where the cursor now stands as well.
    const auto mixed = static_cast<double>(m_State->Frames + c_BlockFrames);
    m_CursorOffset = m_Cursor - mixed * m_Sound->Rate() / c_MixRate;
    // Set after the offset, so that Position does not pick up the one from before a wait.
    m_Flowing = true;
}

void Channel::AlignWithRecording(double step) {
    if (!m_Recording->IsRunning()) {
        return;
    }
    const double guarded = m_Recording->GuardedFramesAt(m_State->Clock.TimeOf(m_State->Frames + c_BlockFrames));
    // An estimate outside what has been written gives no usable start. The cursor stays, and a
    // channel not yet aligned remains silent.
    if (guarded < 0.0 || guarded > static_cast<double>(m_Recording->FramesWritten())) {
        return;
    }
    // Chosen so that the lead is reached at the end of this block: with 10000 guarded frames and
    // an advance of 500, the cursor starts at 9504.
    const double start = std::round(guarded + c_StartLeadFrames - step * c_BlockFrames);
    // Only a lag moves an aligned cursor, at 48000 Hz one of more than 4800 frames. A channel that
    // runs ahead is stopped by the writer instead.
    if (!m_Aligned || start - m_Cursor > c_LongestLagSeconds * m_Sound->Rate()) {
        m_Cursor = start;
        m_Aligned = true;
    }
}

bool Channel::HasFramesFor(double step) const {
    // Includes the frames that the interpolation looks ahead: a cursor at 1000 and an advance of
    // 500 need more than 1502 written.
    return m_Cursor + step * c_BlockFrames + c_FramesAfter < static_cast<double>(m_Recording->FramesWritten());
}

void Channel::Resample(Block& block, double step) {
    const double cursor = m_Cursor;
    const double whole = std::floor(cursor);
    const double fraction = cursor - whole;
    const auto lastFrame = static_cast<std::int64_t>(fraction + step * (c_BlockFrames - 1));
    // If a block had 4 frames, a cursor of 10.5 and a step of 1.5 would end at 15.0, so frames 9
    // to 17 are fetched.
    Fetch(static_cast<std::int64_t>(whole) - c_FramesBefore, c_FramesBefore + lastFrame + 1 + c_FramesAfter);

    const int channels = m_Sound->Channels();
    for (int frame = 0; frame < c_BlockFrames; ++frame) {
        const double position = fraction + step * frame;
        const auto index = static_cast<std::int64_t>(position);
        const auto t = static_cast<float>(position - static_cast<double>(index));
        for (int side = 0; side < c_MixChannels; ++side) {
            const float* at = &m_Fetched[(index + c_FramesBefore) * channels + std::min(side, channels - 1)];
            block[frame * c_MixChannels + side] = CatmullRom(at[-channels], at[0], at[channels], at[2 * channels], t);
        }
    }
}

void Channel::Fetch(std::int64_t first, std::int64_t count) {
    const int channels = m_Sound->Channels();
    const std::int64_t length = m_Sound->Frames();
    // The cursor of a recording runs on past the end, so its reads wrap whatever the loop flag
    // says.
    const bool loops = m_Loop || m_Recording;
    m_Fetched.assign(count * channels, 0.0f);

    // Before its first pass a sound is preceded by silence, not by its own end.
    std::int64_t done = first < 0 && !m_HasLooped ? std::min(-first, count) : 0;
    while (done < count && (loops || first + done < length)) {
        // Adding the length keeps the remainder from being negative: frame -1 of 1000 becomes 999.
        // A run stops at the sound's end, and the next one goes on from its start.
        const std::int64_t frame = (first + done + length) % length;
        const std::int64_t run = std::min(count - done, length - frame);
        m_Sound->Read(frame, std::span(m_Fetched).subspan(done * channels, run * channels));
        done += run;
    }
}

}  // namespace Engine::Audio
