#pragma once

#include <vector>

#include "engine/audio/scene/AudioSource.h"
#include "framework/object/QBObject.h"

namespace QBGame::Sound {

/// A pool of audio sources on objects below one parent. It grows to the most sounds alive at once and never shrinks;
/// an idle source's object is inactive.
class AudioSourceProvider : public ZADidaz::QBObject {
public:
    void Setup(Engine::GameObject* parent) { m_Parent = parent; }

    /// The source recycled last, reactivated; a new one when the pool is empty.
    Engine::Ref<Engine::AudioSource> GetAudioSource();
    /// Puts the source back: no position, volume 1, object inactive. Null is ignored.
    void Recycle(Engine::AudioSource* audioSource);

    int RecycledCount() const { return static_cast<int>(m_Recycled.size()); }

private:
    Engine::Ref<Engine::AudioSource> CreateAudioSource();

    Engine::Ref<Engine::GameObject> m_Parent;
    std::vector<Engine::Ref<Engine::AudioSource>> m_Recycled;  // a stack: the last is taken first
};

}  // namespace QBGame::Sound
