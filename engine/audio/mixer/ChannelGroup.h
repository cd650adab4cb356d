#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/mixer/MixNode.h"

namespace Engine::Audio {

/// Sums channels and other groups, so that they share a volume, a pause and effects. Made by the mixer.
class ChannelGroup : public MixNode {
public:
    ChannelGroup(std::shared_ptr<MixState> state, std::string name);

    const std::string& Name() const { return m_Name; }
    /// The channels and groups directly below this one that have not ended.
    int InputCount() const;

    /// The channels below end in the same block.
    void Stop() override;
    /// Stops the group and takes it out of the mix for good.
    void Release();

private:
    friend class Mixer;

    void Render(Block& block) override;
    void Apply(MixChange& change) override;
    void Add(std::shared_ptr<MixNode> input);

    const std::string m_Name;
    std::vector<std::shared_ptr<MixNode>> m_Inputs;     // the main thread's
    std::vector<std::shared_ptr<MixNode>> m_MixInputs;  // the mixer's
};

}  // namespace Engine::Audio
