/*
 * Sums weighted curve values into one channel per field, then writes the totals to the objects.
 * Clips that drive the same field share its channel, which is what blends them. Applying clears
 * the sums, so every frame starts from nothing.
 */
#include "engine/animation/clips/ClipMixer.h"

namespace Engine {

void ClipMixer::Add(AnimationClip& clip, float time, float weight) {
    const std::vector<size_t>& channels = ChannelsOf(clip);
    for (size_t index = 0; index < channels.size(); ++index) {
        Channel& channel = m_Channels[channels[index]];
        channel.sum += clip.curves[index].Evaluate(time) * weight;
        channel.weight += weight;
    }
}

void ClipMixer::Apply(bool always) {
    for (size_t index = 0; index < m_Channels.size(); ++index) {
        Channel& channel = m_Channels[index];
        // With weight 0.25, clip value 8 and rest value 4 this gives 2 + 4 * 0.75 = 5. A field
        // that no clip added to returns to its rest value.
        const Vector4 value = channel.sum + channel.rest * std::max(0.0f, 1.0f - channel.weight);
        channel.sum = {};
        channel.weight = 0.0f;
        if (channel.field && (always || channel.written != value)) {
            channel.written = value;
            channel.field->Set(value);
        }
    }
}

const std::vector<size_t>& ClipMixer::ChannelsOf(AnimationClip& clip) {
    std::vector<size_t>& channels = m_ChannelsByClip[clip.InstanceId()];
    if (channels.size() == clip.curves.size()) {
        return channels;
    }
    channels.clear();
    for (const ClipCurve& curve : clip.curves) {
        const std::string key = curve.path + ":" + curve.component + "." + curve.field;
        const auto [entry, isNew] = m_ChannelByField.try_emplace(key, m_Channels.size());
        if (isNew) {
            // A field that is not found still gets a channel, which keeps indices in step with the
            // curves and avoids another search.
            const std::optional<AnimatedField> field = AnimatedField::Find(*m_Root, curve);
            m_Channels.push_back({field, field ? field->Get() : Vector4()});
        }
        channels.push_back(entry->second);
    }
    return channels;
}

}  // namespace Engine
