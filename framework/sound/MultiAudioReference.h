#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/sound/AudioReference.h"

namespace ZADidaz::Sound {

/// Several clip paths behind one key: each new element of the key draws the next member at random, every member once
/// a round, and the member that ends a round never starts the next. Main thread only.
class MultiAudioReference : public AudioReference {
public:
    explicit MultiAudioReference(const std::vector<std::string>& clipPaths, float volume = 1.0f, bool recorded = false);

    void OnNewAudioElement() override;
    /// Loads every member's clip, and gives the current member's (the first member's before any draw).
    Engine::Ref<Engine::AudioClip> LoadClip() override;
    std::string ClipPath() const override;
    float Volume() const override;
    void SetVolume(float volume) override;

    /// No caller in the framework.
    virtual int GetNextIndexFromIndexBuffer() { return 0; }

    std::shared_ptr<AudioReference> NextAudioReference();
    bool IsFirst() const;
    bool IsLast() const;
    bool IsSecondToLast() const;
    const std::shared_ptr<AudioReference>& Current() const { return m_CurrentReference; }
    void SetVolume(int index, float volume);

    int MemberCount() const { return static_cast<int>(m_ClipReferences.size()); }
    /// The members not yet drawn in this round.
    int IndexCount() const { return static_cast<int>(m_IndexBuffer.size()); }

private:
    void FillIndexBuffer();
    int TakeNextIndex();

    std::vector<std::shared_ptr<AudioReference>> m_ClipReferences;
    std::shared_ptr<AudioReference> m_CurrentReference;
    std::vector<int> m_IndexBuffer;
};

}  // namespace ZADidaz::Sound
