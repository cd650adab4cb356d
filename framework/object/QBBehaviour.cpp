/*
 * Joins a scene behaviour to a tree of plain QBObjects, whose root container is made on first
 * request. The engine's hooks are forwarded to that container, and OnDestroy shuts it down before
 * letting it go. Behaviours without a container skip the forwarding.
 */
#include "framework/object/QBBehaviour.h"

#include "engine/core/device/Device.h"
#include "framework/object/ObjectCounter.h"

namespace ZADidaz {
namespace {

const Engine::Registered<QBBehaviour> c_QBBehaviourType;

}  // namespace

QBObject& QBBehaviour::ComponentContainer() {
    if (!m_ComponentContainer) {
        // An object's edition is fixed at its construction, so the scope must surround
        // MakeQBObject for the container to take this behaviour's edition.
        const Engine::EditionScope scope(GetEdition());
        m_ComponentContainer = MakeQBObject<QBObject>();
        // Must be set before children are added, because they copy the root when they are
        // attached.
        m_ComponentContainer->m_QBBehaviourRoot = this;
    }
    return *m_ComponentContainer;
}

std::string QBBehaviour::CleanObjectName(std::string_view name) {
    // Each ending is tested once, in this order: "Door(Clone) (Instance)" becomes "Door", but
    // "Door (Instance)(Clone)" becomes "Door (Instance)".
    for (const std::string_view decoration : {" (Instance)", "(Clone)", "_iDevice"}) {
        if (name.ends_with(decoration)) {
            name.remove_suffix(decoration.size());
        }
    }
    return std::string(name);
}

bool QBBehaviour::FindSceneObject(Engine::Ref<Engine::GameObject>& result, std::string_view objectName,
                                  std::optional<bool> setActive, Engine::GameObject* root, bool logError) const {
    return Finder::FindSceneObject(result, root ? root : GetGameObject(), objectName, setActive, logError);
}

void QBBehaviour::Awake() {
    // Remembered so that OnDestroy takes back only what was added here.
    m_Counted = Engine::Device::Profile().IsPlaying && ObjectCounter::Active();
    if (m_Counted) {
        ObjectCounter::AddInstance(typeid(*this));
    }
}

void QBBehaviour::Update() {
    ForwardToContainer(&QBObject::Update);
}

void QBBehaviour::FixedUpdate() {
    ForwardToContainer(&QBObject::FixedUpdate);
}

void QBBehaviour::LateUpdate() {
    ForwardToContainer(&QBObject::LateUpdate);
}

void QBBehaviour::OnDestroy() {
    if (m_Counted) {
        ObjectCounter::RemoveInstance(typeid(*this));
    }
    ForwardToContainer(&QBObject::Shutdown);
    m_ComponentContainer = nullptr;
}

void QBBehaviour::ForwardToContainer(void (QBObject::*step)()) {
    // A child may destroy this behaviour, which drops the container.
    if (const std::shared_ptr<QBObject> container = m_ComponentContainer) {
        ((*container).*step)();
    }
}

}  // namespace ZADidaz
