#pragma once

#include <memory>

#include "avatar/manager/AvatarManager.h"
#include "avatar/model/AvatarSavedData.h"
#include "tests/avatar/avatarmodel/LookFixture.h"

namespace Quorvel {

/// The 2025 avatar manager on the shipped catalogue, with a small body template of its own: a view with a base, an
/// animator and a capture camera drawing into a 256 x 256 target.
class ManagerFixture : public LookFixture {
protected:
    void SetUp() override;

    /// Raises the save's load as the store does, with these looks in the save.
    void LoadSave(std::vector<std::shared_ptr<AvatarSavedData>> looks);
    /// A look of the catalogue's defaults under that id.
    std::shared_ptr<AvatarSavedData> Look(std::int32_t id) const;
    int Saves() const;

    AvatarManager* m_Manager = nullptr;
};

}  // namespace Quorvel
