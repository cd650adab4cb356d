#pragma once

#include <memory>
#include <string>

#include "avatar/manager/zr2024/AvatarManager.h"
#include "avatar/manager/zr2024/AvatarManagerAddressables.h"
#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/renderer/zr2024/AvatarActor.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/object/Edition.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {

/// A 2024 avatar manager over two small player bodies (base ids 0 and 1, each with a capture camera and a few item
/// lists) and one actor body (id 7, "Ada"). The slots' parents, the lights and the modified flag are children of the
/// manager's object.
class Manager2024Fixture : public Testing::EngineFixture {
protected:
    Manager2024Fixture();

    /// The synchronous manager, made on first use.
    AvatarManager& Manager();
    /// An asynchronous manager over the same bodies; the references of ids listed in `missingBases` name no file.
    AvatarManagerAddressables& AddressablesManager(bool missingBases = false);

    /// A look for base body `genre`.
    static std::shared_ptr<AvatarSavedData> Look(std::int32_t id, std::int32_t genre = 0);
    /// The actor of the actor body.
    Actor& Ada();
    Engine::GameObject& Child(const std::string& name);
    /// The backend facade that a save goes through; never logged in here, so nothing leaves the process.
    void MakeBackendFacade();

    Engine::EditionScope m_Edition{Engine::Edition::ZR2024};

private:
    Engine::Ref<Engine::GameObject> m_Root;
    Engine::Ref<AvatarManager> m_Manager;
    Engine::Ref<AvatarManagerAddressables> m_Addressables;
};

}  // namespace Quorvel::ZR2024
