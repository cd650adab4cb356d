#include "engine/audio/mixer/ChannelGroup.h"

#include <algorithm>

namespace Engine::Audio {

ChannelGroup::ChannelGroup(std::shared_ptr<MixState> state, std::string name)
    : MixNode(std::move(state)), m_Name(std::move(name)) {}

int ChannelGroup::InputCount() const {
    const std::scoped_lock lock(m_State->Mutex);
    return static_cast<int>(std::ranges::count_if(m_Inputs, [](const auto& input) { return !input->HasEnded(); }));
}

void ChannelGroup::Stop() {
    const std::scoped_lock lock(m_State->Mutex);
    for (const auto& input : m_Inputs) {
        input->Stop();
    }
}

void ChannelGroup::Release() {
    Stop();
    m_Released = true;
}

void ChannelGroup::Render(Block& block) {
    for (const auto& input : m_Inputs) {
        if (!input->HasEnded()) {
            input->MixInto(block);
        }
    }
}

bool ChannelGroup::IsStarving() const {
    return std::ranges::any_of(m_Inputs, [](const auto& input) { return !input->Paused() && input->IsStarving(); });
}

void ChannelGroup::Add(std::shared_ptr<MixNode> input) {
    // Ended inputs are dropped here and freed after the lock, so that the mixer thread never waits for a sound's
    // memory.
    std::vector<std::shared_ptr<MixNode>> previous;
    const std::scoped_lock lock(m_State->Mutex);
    previous = m_Inputs;
    std::erase_if(m_Inputs, [](const auto& other) { return other->HasEnded(); });
    m_Inputs.push_back(std::move(input));
}

}  // namespace Engine::Audio
