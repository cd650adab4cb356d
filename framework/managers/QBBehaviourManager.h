#pragma once

#include "framework/managers/IManager.h"
#include "framework/managers/QBBehaviourPersistantSingleton.h"

namespace ZADidaz {

/// A singleton behaviour whose object moves under "CoreSystems", lives as long as that root, and is a named root
/// itself.
template <class T>
class QBBehaviourManager : public QBBehaviourPersistantSingleton<T> {
public:
    bool IsPersitantAcrossScene() const override { return false; }

protected:
    void Awake() override {
        QBBehaviourPersistantSingleton<T>::Awake();
        if (!this->IsAlive()) {
            return;
        }
        Finder::PushToRoot(c_CoreSystems, this->GetTransform());
        m_RootName = this->Name();
        Finder::AddRoot(m_RootName, this->GetTransform());
    }

    void OnDestroy() override {
        QBBehaviourPersistantSingleton<T>::OnDestroy();
        // A refused duplicate has no root, and must leave the first instance's alone.
        if (!m_RootName.IsNull()) {
            Finder::RemoveRoot(m_RootName);
        }
    }

private:
    ReferenceKey m_RootName;
};

}  // namespace ZADidaz
