#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/object/QBObject.h"
#include "framework/object/ReferenceKey.h"

namespace ZADidaz::Sound {

class AudioElement;

/// A set of audio elements that the sound manager allows or blocks together, with a volume that scales its members.
/// Its scene objects sort the members: "Playing", "Paused", "Loaded" (a clip and no play) and "Empty" (the clip was
/// unloaded); the elements move themselves between them. Main thread only.
class AudioGroup : public QBObject {
public:
    AudioGroup();
    explicit AudioGroup(Engine::Transform* root);
    explicit AudioGroup(ReferenceKey reference);
    AudioGroup(ReferenceKey reference, Engine::Transform* root);

    void SetRoot(Engine::Transform* root);
    void SetName(const std::string& name);

    const ReferenceKey& GroupReference() const { return m_Ref; }
    Engine::Transform* PlayingRoot() const { return Of(m_Playing); }
    Engine::Transform* LoadedRoot() const { return Of(m_Loaded); }
    Engine::Transform* EmptyRoot() const { return Of(m_Empty); }
    Engine::Transform* PausedRoot() const { return Of(m_Paused); }
    Engine::GameObject* Root() const { return m_Root.Get(); }

    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = volume; }

    /// No duplicate check.
    void AddElement(const std::shared_ptr<AudioElement>& element) { m_Elements.push_back(element); }
    /// The first occurrence.
    void RemoveElement(const AudioElement* element);
    const std::vector<std::shared_ptr<AudioElement>>& GetElements() const { return m_Elements; }

private:
    static Engine::Transform* Of(const Engine::Ref<Engine::GameObject>& object) {
        return object ? object->GetTransform() : nullptr;
    }
    void Build(const std::string& name, Engine::Transform* root);

    ReferenceKey m_Ref;
    std::vector<std::shared_ptr<AudioElement>> m_Elements;
    Engine::Ref<Engine::GameObject> m_Root;
    Engine::Ref<Engine::GameObject> m_Playing;
    Engine::Ref<Engine::GameObject> m_Loaded;
    Engine::Ref<Engine::GameObject> m_Empty;
    Engine::Ref<Engine::GameObject> m_Paused;
    float m_Volume = 0.5f;
};

}  // namespace ZADidaz::Sound
