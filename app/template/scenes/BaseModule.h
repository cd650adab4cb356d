#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log/Log.h"
#include "framework/data/TypeNames.h"
#include "framework/object/QBObject.h"

namespace QBGame::Gameplay {

/// The common base of a scene manager's sub-modules.
class BaseModule : public ZADidaz::QBObject {};

/// A sub-module that keeps a list of the components that registered with it, in registration order.
template <class T>
class BaseModuleOf : public BaseModule {
public:
    void RegisterComponent(const T& component) {
        if (std::ranges::find(m_Components, component) != m_Components.end()) {
            Engine::Log::Error("BaseModule.RegisterComponent() failed - " + TypeLabel() + " is already known");
            return;
        }
        m_Components.push_back(component);
    }

    void UnregisterComponent(const T& component) {
        const auto found = std::ranges::find(m_Components, component);
        if (found == m_Components.end()) {
            Engine::Log::Error("BaseModule.RegisterComponent() failed - " + TypeLabel() + " is unknown");
            return;
        }
        m_Components.erase(found);
    }

    const std::vector<T>& Components() const { return m_Components; }

    void Shutdown() override {
        BaseModule::Shutdown();
        m_Components.clear();
    }

private:
    static std::string TypeLabel() { return ZADidaz::TypeNameOf<T>(); }

    std::vector<T> m_Components;
};

}  // namespace QBGame::Gameplay
