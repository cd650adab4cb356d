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

    void Stop() override;
    /// Stops the group and takes it out of the mix for good.
    void Release();

private:
    friend class Mixer;

    void Render(Block& block) override;
    bool HasEnded() const override { return m_Released; }
    bool IsStarving() const override;
    void Add(std::shared_ptr<MixNode> input);

    const std::string m_Name;
    std::vector<std::shared_ptr<MixNode>> m_Inputs;
    std::atomic<bool> m_Released = false;
};

}  // namespace Engine::Audio
