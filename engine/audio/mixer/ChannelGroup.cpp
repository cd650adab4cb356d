/*
 * Keeps one list of inputs for the main thread and one for the mixer, so that neither has to lock.
 * Add edits the first and sends a copy, which Apply swaps into the second for Render to sum.
 * Ending an input does not change the lists: it is skipped from then on, and the main thread's
 * list drops it at the next Add.
 */
#include "engine/audio/mixer/ChannelGroup.h"

#include <algorithm>

#include "engine/audio/mixer/MixHold.h"

namespace Engine::Audio {

ChannelGroup::ChannelGroup(std::shared_ptr<MixState> state, std::string name)
    : MixNode(std::move(state)), m_Name(std::move(name)) {}

int ChannelGroup::InputCount() const {
    return static_cast<int>(std::ranges::count_if(m_Inputs, [](const auto& input) { return !input->HasEnded(); }));
}

void ChannelGroup::Stop() {
    const MixHold hold(m_State);
    for (const auto& input : m_Inputs) {
        input->Stop();
    }
}

void ChannelGroup::Release() {
    const MixHold hold(m_State);
    // Holds nest, so the end of the one inside Stop releases nothing yet, and the group ends
    // together with its inputs.
    Stop();
    MarkStopped();
}

void ChannelGroup::Render(Block& block) {
    for (const auto& input : m_MixInputs) {
        if (!input->IsOverForMixer()) {
            input->MixInto(block);
        }
    }
}

void ChannelGroup::Apply(MixChange& change) {
    if (change.What == MixChange::Kind::Inputs) {
        std::swap(m_MixInputs, change.Inputs);
    } else {
        MixNode::Apply(change);
    }
}

void ChannelGroup::Add(std::shared_ptr<MixNode> input) {
    // The mixer hands its old list back in the change, so that ended inputs are freed on this thread.
    std::erase_if(m_Inputs, [](const auto& other) { return other->HasEnded(); });
    m_Inputs.push_back(std::move(input));
    MixChange change = Change(MixChange::Kind::Inputs);
    change.Inputs = m_Inputs;
    m_State->Changes.Send(std::move(change));
}

}  // namespace Engine::Audio
