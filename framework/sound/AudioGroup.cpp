/*
 * Builds the scene tree for a set of sounds, a root with four folders, and keeps the list of its
 * members. The constructors differ only in the root's name and parent, and all end in Build. The
 * list shares ownership of the elements, while each element points back weakly, so the two do not
 * keep each other alive.
 */
#include "framework/sound/AudioGroup.h"

#include <algorithm>

#include "framework/sound/AudioElement.h"

namespace ZADidaz::Sound {
namespace {

Engine::Ref<Engine::GameObject> MakeChild(const char* name, Engine::Transform* parent) {
    const Engine::Ref<Engine::GameObject> child = Engine::GameObject::Create(name);
    child->GetTransform()->SetPosition({0, 0, 0});
    child->GetTransform()->SetParent(parent);
    return child;
}

}  // namespace

AudioGroup::AudioGroup() {
    Build("AudioGroup", nullptr);
}

AudioGroup::AudioGroup(Engine::Transform* root) {
    Build("AudioGroup", root);
}

AudioGroup::AudioGroup(ReferenceKey reference) : m_Ref(std::move(reference)) {
    Build(m_Ref.ToString(), nullptr);
}

AudioGroup::AudioGroup(ReferenceKey reference, Engine::Transform* root) : m_Ref(std::move(reference)) {
    Build(m_Ref.ToString(), root);
}

// The root comes first because MakeChild needs its transform as the parent.
void AudioGroup::Build(const std::string& name, Engine::Transform* root) {
    m_Root = Engine::GameObject::Create(name);
    m_Root->GetTransform()->SetPosition({0, 0, 0});
    if (root) {
        m_Root->GetTransform()->SetParent(root);
    }
    m_Playing = MakeChild("Playing", m_Root->GetTransform());
    m_Loaded = MakeChild("Loaded", m_Root->GetTransform());
    m_Empty = MakeChild("Empty", m_Root->GetTransform());
    m_Paused = MakeChild("Paused", m_Root->GetTransform());
}

void AudioGroup::SetRoot(Engine::Transform* root) {
    if (m_Root) {
        m_Root->GetTransform()->SetParent(root);
    }
}

void AudioGroup::SetName(const std::string& name) {
    if (m_Root) {
        m_Root->SetName(name);
    }
}

// Compares addresses, so an element can pass `this` without a shared pointer. An element that is
// not in the list is ignored.
void AudioGroup::RemoveElement(const AudioElement* element) {
    const auto found = std::ranges::find_if(m_Elements, [&](const auto& member) { return member.get() == element; });
    if (found != m_Elements.end()) {
        m_Elements.erase(found);
    }
}

}  // namespace ZADidaz::Sound
