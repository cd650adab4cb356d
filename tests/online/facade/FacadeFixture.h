#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "online/facade/PlayfabInstance.h"
#include "tests/support/engine/EngineFixture.h"

namespace Testing {

/// A scene with one edition's session facade, and handlers that record what reaches them.
class FacadeFixture : public EngineFixture {
public:
    Quorvel::PlayfabInstance& MakeFacade(Engine::Edition edition) {
        const Engine::EditionScope scope(edition);
        m_Facade = Engine::GameObject::Create("PlayfabInstance")->AddComponent<Quorvel::PlayfabInstance>();
        Step();
        return *m_Facade;
    }

    Quorvel::PlayfabInstance& Facade() { return *m_Facade; }

    /// An error handler that keeps what it gets.
    Quorvel::ErrorHandler KeepErrors() {
        return [this](const Quorvel::Backend::PlayFabError& error) { errors.push_back(error); };
    }

    Quorvel::PlayfabInstance::LoginHandler KeepLogins() {
        return [this](const Quorvel::LoginResultPtr& result) { logins.push_back(result); };
    }

    std::vector<Quorvel::Backend::PlayFabError> errors;
    std::vector<Quorvel::LoginResultPtr> logins;

private:
    Engine::Ref<Quorvel::PlayfabInstance> m_Facade;
};

}  // namespace Testing
