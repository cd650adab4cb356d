#pragma once

#include <memory>

#include "engine/scene/GameObject.h"
#include "framework/data/TypeNames.h"
#include "framework/managers/IManager.h"
#include "framework/managers/SingletonConstructor.h"
#include "framework/object/QBObject.h"
#include "framework/scene/Finder.h"

namespace ZADidaz {

/// A plain object of which the process has one, made through the SingletonConstructor's tables.
template <class T>
class Singleton : public QBObject {
public:
    static std::shared_ptr<T> Instance() {
        return std::dynamic_pointer_cast<T>(SingletonConstructor::GetInstanceTable(typeid(T)));
    }

    static void GetInstance(std::shared_ptr<T>& instance) { instance = Instance(); }
    static void KillInstance() { SingletonConstructor::KillInstanceTable(typeid(T)); }

    /// The creator for the tables, which also initialise what it makes.
    static std::shared_ptr<QBObject> CreateInstance() {
        if (SingletonConstructor::ContainsInstance(typeid(T))) {
            return SingletonConstructor::GetInstanceTable(typeid(T));
        }
        if (!SingletonConstructor::ContainsConstructor(typeid(T))) {
            SingletonConstructor::AdoptUnlistedCreator(typeid(T), &CreateInstance);
        }
        return MakeQBObject<T>();
    }
};

/// A plain singleton with an empty scene object of its name under "CoreSystems", which is also a named root.
template <class T>
class QBManager : public Singleton<T>, public IManager {
public:
    void Initialize() override {
        m_SceneObject = Engine::GameObject::Create(TypeNameOf<T>());
        Finder::PushToRoot(c_CoreSystems, m_SceneObject->GetTransform());
        Finder::AddRoot(TypeNameOf<T>(), m_SceneObject->GetTransform());
    }

    /// Leaves the child components alone.
    void Shutdown() override {
        if (m_SceneObject) {
            Finder::RemoveRoot(TypeNameOf<T>());
            Engine::Destroy(m_SceneObject);
            m_SceneObject = nullptr;
        }
    }

    void Clear() override {}
    void Update() override { QBObject::Update(); }
    void LateUpdate() override { QBObject::LateUpdate(); }
    void FixedUpdate() override { QBObject::FixedUpdate(); }
    void OnGUI() override { QBObject::OnGUI(); }
    void OnDrawGizmos() override { QBObject::OnDrawGizmos(); }

    Engine::Ref<Engine::GameObject> SceneObject() const { return m_SceneObject; }

private:
    Engine::Ref<Engine::GameObject> m_SceneObject;
};

}  // namespace ZADidaz
