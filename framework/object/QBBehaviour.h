#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "framework/object/QBObject.h"
#include "framework/scene/Finder.h"

namespace ZADidaz {

/// Base of the program's behaviours in the scene. It may carry plain components, in a container that it updates with
/// itself and shuts down at its end. An override of a hook calls the base first.
class QBBehaviour : public Engine::Behaviour {
public:
    /// Made on first request.
    QBObject& ComponentContainer();
    bool HasQBComponents() const { return m_ComponentContainer != nullptr; }

    /// Strips a trailing " (Instance)", then "(Clone)", then "_iDevice".
    static std::string CleanObjectName(std::string_view name);
    std::string CleanedName() const { return CleanObjectName(Name()); }
    void CleanSceneObjectName() { SetName(CleanedName()); }

    /// These search below `root`, by default this behaviour's object.
    bool FindSceneObject(Engine::Ref<Engine::GameObject>& result, std::string_view objectName,
                         std::optional<bool> setActive = {}, Engine::GameObject* root = nullptr,
                         bool logError = true) const;

    template <class T>
    bool FindComponent(Engine::Ref<T>& component, std::string_view objectName, std::optional<bool> setActive = {},
                       Engine::GameObject* root = nullptr, bool considerRoot = false, bool logError = true) const {
        return Finder::FindComponent(component, root ? root : GetGameObject(), objectName, setActive, considerRoot,
                                     logError);
    }

    /// The components of the named object and of all below it.
    template <class T>
    std::vector<Engine::Ref<T>> FindComponent(std::string_view objectName, Engine::Transform* root = nullptr,
                                              bool considerRoot = false, bool includeInactive = false) const {
        return Finder::FindComponents<T>(root ? root : GetTransform(), objectName, considerRoot, includeInactive);
    }

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ForwardToContainer(void (QBObject::*step)());

    std::shared_ptr<QBObject> m_ComponentContainer;
    bool m_Counted = false;
};

}  // namespace ZADidaz
