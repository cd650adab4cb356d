/*
 * Presents a group of single-clip references as one reference. Each draw takes an index out of
 * m_IndexBuffer and makes that member current, and the path and volume calls then go to the
 * current member. OnNewAudioElement has to run before the clip is fetched, because it is what
 * moves the choice on.
 */
#include "framework/sound/MultiAudioReference.h"

#include <fmt/format.h>

#include "engine/core/math/Random.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::Sound {
namespace {

void LogNoCurrent() {
    QBLog::LogRed("Error", "Current reference is null");
}

}  // namespace

MultiAudioReference::MultiAudioReference(const std::vector<std::string>& clipPaths, float volume, bool recorded)
    : AudioReference(std::string(), volume, recorded) {
    if (clipPaths.empty()) {
        QBLog::LogRed("Error", "clipPaths argument must have 1 element at least");
    }
    for (const std::string& path : clipPaths) {
        m_ClipReferences.push_back(std::make_shared<AudioReference>(path, volume, recorded));
    }
    FillIndexBuffer();
}

void MultiAudioReference::FillIndexBuffer() {
    m_IndexBuffer.clear();
    for (int index = 0; index < MemberCount(); ++index) {
        m_IndexBuffer.push_back(index);
    }
}

int MultiAudioReference::TakeNextIndex() {
    // The draw that takes the last index refills the buffer at once, so it does not run empty
    // between rounds. With a single member this branch is taken on each draw and gives 0 again.
    if (m_IndexBuffer.size() == 1) {
        const int last = m_IndexBuffer.front();
        FillIndexBuffer();
        // A fresh buffer holds each index at its own position, so erasing at position last removes
        // exactly that member. With three members and 1 drawn last, the buffer becomes 0, 2 and
        // member 1 cannot follow itself.
        if (m_IndexBuffer.size() > 1) {
            m_IndexBuffer.erase(m_IndexBuffer.begin() + last);
        }
        return last;
    }
    if (m_IndexBuffer.empty()) {
        // A reference made without paths has nothing to draw; its construction logged that.
        return -1;
    }
    const int position = Engine::Random::Range(0, static_cast<int>(m_IndexBuffer.size()));
    const int index = m_IndexBuffer[static_cast<size_t>(position)];
    m_IndexBuffer.erase(m_IndexBuffer.begin() + position);
    return index;
}

std::shared_ptr<AudioReference> MultiAudioReference::NextAudioReference() {
    const int index = TakeNextIndex();
    m_CurrentReference = index < 0 ? nullptr : m_ClipReferences[static_cast<size_t>(index)];
    return m_CurrentReference;
}

void MultiAudioReference::OnNewAudioElement() {
    NextAudioReference();
}

Engine::Ref<Engine::AudioClip> MultiAudioReference::LoadClip() {
    for (const auto& member : m_ClipReferences) {
        member->LoadClip();
    }
    if (m_CurrentReference) {
        return m_CurrentReference->LoadClip();
    }
    return m_ClipReferences.empty() ? Engine::Ref<Engine::AudioClip>() : m_ClipReferences.front()->LoadClip();
}

// Needs a draw first: unlike LoadClip it does not fall back to the first member, but logs and
// gives an empty path.
std::string MultiAudioReference::ClipPath() const {
    if (!m_CurrentReference) {
        LogNoCurrent();
        return {};
    }
    return m_CurrentReference->ClipPath();
}

float MultiAudioReference::Volume() const {
    if (!m_CurrentReference) {
        LogNoCurrent();
        return 1.0f;
    }
    return m_CurrentReference->Volume();
}

// Changes only the member drawn last; the others keep their volumes. Before the first draw it logs
// and changes nothing.
void MultiAudioReference::SetVolume(float volume) {
    if (!m_CurrentReference) {
        LogNoCurrent();
        return;
    }
    m_CurrentReference->SetVolume(volume);
}

void MultiAudioReference::SetVolume(int index, float volume) {
    if (index < 0 || index >= MemberCount()) {
        QBLog::LogRed("Error", fmt::format("Argument index is out of range {} m_ClipReferences.Count == {}", index,
                                           MemberCount()));
        return;
    }
    m_ClipReferences[static_cast<size_t>(index)]->SetVolume(volume);
}

bool MultiAudioReference::IsFirst() const {
    return !m_CurrentReference || MemberCount() <= 1 || static_cast<int>(m_IndexBuffer.size()) == MemberCount() - 1;
}

bool MultiAudioReference::IsLast() const {
    return static_cast<int>(m_IndexBuffer.size()) == MemberCount();
}

bool MultiAudioReference::IsSecondToLast() const {
    return m_IndexBuffer.size() == 1;
}

}  // namespace ZADidaz::Sound
