/*
 * Follows changes in the number of touches and switches the developer mode on when they run
 * through the configured sequence. Initialize subscribes to the touch event, OnTouchCountChanged
 * advances a position in the sequence, and the last match calls Activate. The position is the
 * index of the last matched count, or c_NotTracking while the mode is on. Sequence and events are
 * held in process state, so subscribing to the events does not request the manager's instance.
 */
#include "framework/cheat/CheatActivator.h"

#include <algorithm>
#include <string>

#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/text/Culture.h"
#include "engine/core/text/Strings.h"
#include "framework/crypto/Crypto.h"
#include "framework/input/Uninput.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::GameGeneric::Cheat {
namespace {

const BuiltInManager<CheatActivator> c_CheatActivatorCreator(EBuiltInManager::CheatActivator);

const Engine::Setting<std::string> c_CheatSequence{"cheat.sequence", "",
                                                   "Finger counts, with commas, that unlock the developer mode"};
const Engine::Setting<std::string> c_CheatEnabledEncoded{"cheat.start", "",
                                                         "Enciphered start value of the developer mode"};
const Engine::Setting<std::string> c_CheatKey{"cheat.key", "", "Key of the developer mode's start value"};

std::vector<int> SequenceFromSettings() {
    std::vector<int> counts;
    for (const std::string& word :
         Engine::Strings::Split(c_CheatSequence.Get(), ',', Engine::Strings::SplitOptions::RemoveEmptyEntries)) {
        // One unreadable word discards the whole list, not just that word; an empty sequence can
        // never be completed.
        const std::optional<int> count = Engine::Culture::Invariant().ParseInt(word);
        if (!count) {
            QBLog::Log("Warning", "CheatActivator - the setting cheat.sequence is no list of numbers");
            return {};
        }
        counts.push_back(*count);
    }
    return counts;
}

int StartValueFromSettings() {
    if (c_CheatEnabledEncoded.Get().empty() || c_CheatKey.Get().empty()) {
        return 0;
    }
    const std::string text = Crypto::DecodeVigenere(c_CheatEnabledEncoded.Get(), c_CheatKey.Get(), 8, 8);
    // Text that is no number counts as 0, which is off; any other number turns the mode on.
    return Engine::Culture::Invariant().ParseInt(text).value_or(0);
}

struct CheatStatics {
    std::vector<int> Sequence = SequenceFromSettings();
    Engine::Event<> Activated;
    Engine::Event<> Deactivated;
};

}  // namespace

CheatActivator::CheatActivator() : m_CheatEnabled(StartValueFromSettings()) {}

Engine::Event<>& CheatActivator::OnCheatActivated() {
    return Engine::ProcessState<CheatStatics>().Activated;
}

Engine::Event<>& CheatActivator::OnCheatDeactivated() {
    return Engine::ProcessState<CheatStatics>().Deactivated;
}

void CheatActivator::Activate() {
    const auto self = Instance();
    self->m_CheatEnabled = 1;
    self->m_HasCheated = true;
    // The state is complete before the event is raised, so handlers already see the mode enabled.
    self->m_CheatSequenceIdx = c_NotTracking;
    OnCheatActivated().Raise();
}

void CheatActivator::Deactivate() {
    const auto self = Instance();
    self->m_CheatEnabled = 0;
    // m_HasCheated stays true; only the tracking starts over.
    self->m_CheatSequenceIdx = 0;
    OnCheatDeactivated().Raise();
}

void CheatActivator::ConfigureSequence(std::vector<int> touchCounts) {
    Engine::ProcessState<CheatStatics>().Sequence = std::move(touchCounts);
    int& position = Instance()->m_CheatSequenceIdx;
    // Drops progress made in the old sequence but keeps c_NotTracking: 2 becomes 0, -1 stays -1.
    position = std::min(position, 0);
}

void CheatActivator::Initialize() {
    QBManager::Initialize();
    Uninput::OnTouchCountChanged().Subscribe(this, &CheatActivator::OnTouchCountChanged);
    // A mode that is on from the start raises no event and does not set m_HasCheated.
    if (m_CheatEnabled != 0) {
        m_CheatSequenceIdx = c_NotTracking;
    }
}

void CheatActivator::Shutdown() {
    Uninput::OnTouchCountChanged().Unsubscribe(this, &CheatActivator::OnTouchCountChanged);
    QBManager::Shutdown();
}

void CheatActivator::OnTouchCountChanged(int from, int to) {
    // The c_NotTracking test also protects the lookup below, where -1 would give next = 0 and
    // index -1.
    if (!QBActiveInHierarchy() || m_CheatSequenceIdx == c_NotTracking) {
        return;
    }
    const std::vector<int>& sequence = Engine::ProcessState<CheatStatics>().Sequence;
    const int next = m_CheatSequenceIdx + 1;
    // With the sequence 1, 2, 3, the change 1 to 2 moves the position to 1, and 2 to 3 moves it to
    // 2, the last index, which activates.
    if (next >= std::ssize(sequence) || from != sequence[next - 1] || to != sequence[next]) {
        m_CheatSequenceIdx = 0;
        return;
    }
    m_CheatSequenceIdx = next;
    if (next == std::ssize(sequence) - 1) {
        Activate();
    }
}

}  // namespace ZADidaz::GameGeneric::Cheat
