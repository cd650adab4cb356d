/*
 * Builds audio processors, inserts them into a channel group's chain and remembers them in m_Dsps
 * so that they can be found again. ApplyMicPreset sends four fixed value tables through AddEffect,
 * while DisableMicPreset picks processors by type and not by who added them. EnableEffect moves
 * remembered processors in or out of a chain and leaves the list as it is.
 */
#include "game/sound/components/SoundEffect.h"

#include <algorithm>

#include "engine/audio/effects/Effect.h"
#include "engine/audio/mixer/ChannelGroup.h"
#include "engine/core/log/Log.h"
#include "game/sound/manager/FmodManager.h"

namespace Quorvel {
namespace {

using Engine::Audio::DspType;

// Laid out as AddEffect reads it, four values a band, so index 4 is the second band's kind and
// index 5 its frequency of 212 Hz.
constexpr std::array<float, 12> c_MicEq = {
    4.0f, 100.0f,  0.68f,  0.0f,   // high-pass 12 dB
    9.0f, 212.0f,  0.6f,   -5.0f,  // peaking
    8.0f, 7810.0f, 0.707f, 5.0f,   // high shelf
};
constexpr std::array<float, 4> c_MicCompressor = {-12.0f, 1.18f, 20.0f, 200.0f};
constexpr std::array<float, 2> c_MicLimiter = {10.0f, -8.0f};

// Must cover the types that ApplyMicPreset adds, or DisableMicPreset would leave some behind. A
// low-pass is not among them and survives it.
bool IsPresetType(DspType type) {
    return type == DspType::Limiter || type == DspType::Compressor || type == DspType::Reverb ||
           type == DspType::MultibandEq;
}

SoundEffect::Group MicGroup() {
    FmodManager* manager = FmodManager::Instance();
    return manager != nullptr ? manager->MicChannelGroup() : nullptr;
}

}  // namespace

void SoundEffect::ApplyMicPreset() {
    const Group mics = MicGroup();
    if (!mics) {
        Engine::Log::Error("The microphone preset needs the sound manager's \"mics\" group");
        return;
    }
    // Each insertion goes to the head, so the order of these calls sets the order of the chain:
    // the reverb ends up at the head, with the limiter, compressor and EQ behind it.
    AddEffect(mics, DspType::MultibandEq, c_MicEq);
    AddEffect(mics, DspType::Compressor, c_MicCompressor);
    AddEffect(mics, DspType::Limiter, c_MicLimiter);
    AddEffect(mics, DspType::Reverb, FMOD_PRESET_AUDITORIUM);
}

void SoundEffect::DisableMicPreset() {
    const Group mics = MicGroup();
    for (const auto& dsp : m_Dsps) {
        // The group is tested here instead of returning early: without one there is no chain to
        // change, but the preset's processors still leave the list below.
        if (IsPresetType(dsp->Type()) && mics) {
            mics->RemoveDsp(dsp);
        }
    }
    // Erased after the loop, since erasing inside it would invalidate its iterators.
    std::erase_if(m_Dsps, [](const std::shared_ptr<Engine::Audio::Dsp>& dsp) { return IsPresetType(dsp->Type()); });
}

void SoundEffect::AddEffect(const Group& group, DspType type, std::span<const float> values) {
    const std::shared_ptr<Engine::Audio::Dsp> dsp = Engine::Audio::CreateDsp(type);
    if (!dsp || !group) {
        return;
    }
    switch (type) {
        case DspType::LowPass:
        case DspType::Limiter:
        case DspType::Compressor:
        case DspType::Reverb:
            for (size_t i = 0; i < values.size(); ++i) {
                dsp->SetParameter(static_cast<int>(i), values[i]);
            }
            break;
        case DspType::MultibandEq:
            // The bound admits whole bands only: 12 values give bands at 0, 4 and 8, and with 14
            // values the last two are ignored.
            for (size_t i = 0; i + 3 < values.size(); i += 4) {
                // The band's kind is a whole number.
                dsp->SetParameter(static_cast<int>(i), static_cast<float>(static_cast<int>(values[i])));
                dsp->SetParameter(static_cast<int>(i + 1), values[i + 1]);
                dsp->SetParameter(static_cast<int>(i + 2), values[i + 2]);
                dsp->SetParameter(static_cast<int>(i + 3), values[i + 3]);
            }
            break;
        // Other types still join the chain, but their values are not applied.
        default:
            break;
    }
    group->AddDsp(Engine::Audio::MixNode::c_Head, dsp);
    m_Dsps.push_back(dsp);
}

void SoundEffect::EnableEffect(const Group& group, DspType type, bool enable) {
    if (!group) {
        return;
    }
    for (const auto& dsp : m_Dsps) {
        if (dsp->Type() != type) {
            continue;
        }
        if (enable) {
            group->AddDsp(Engine::Audio::MixNode::c_Head, dsp);
        } else {
            group->RemoveDsp(dsp);
        }
    }
}

}  // namespace Quorvel
