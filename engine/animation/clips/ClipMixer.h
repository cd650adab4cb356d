#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/clips/AnimatedField.h"

namespace Engine {

/// Blends clips onto the objects below a root. Each frame: `Add` the clips that play, then `Apply`. Where the weights
/// of a field sum to less than 1, the rest is the value that it had before it was first animated.
class ClipMixer {
public:
    explicit ClipMixer(Transform* root) : m_Root(root) {}

    void Add(AnimationClip& clip, float time, float weight);

    /// Writes the fields whose value differs from the one written last, or with `always` all of them.
    void Apply(bool always = false);

private:
    struct Channel {
        std::optional<AnimatedField> field;
        Vector4 rest{};
        Vector4 sum{};
        float weight = 0.0f;
        std::optional<Vector4> written;
    };

    const std::vector<size_t>& ChannelsOf(AnimationClip& clip);

    Ref<Transform> m_Root;
    std::vector<Channel> m_Channels;
    std::map<std::string, size_t> m_ChannelByField;
    std::map<int, std::vector<size_t>> m_ChannelsByClip;
};

}  // namespace Engine
