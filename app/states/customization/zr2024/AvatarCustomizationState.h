#pragma once

#include <cstdint>

#include "app/states/customization/AvatarCustomizationDebugState.h"
#include "online/save/SaveStates.h"

namespace QBGame::ZR2024 {

/// The 2024 customisation state: the debug state's editor under the customisation key, which also leaves without
/// saving when the game save is loaded again with a new save number in mid-edit, and then says "NoPlayfabSave".
/// Main thread only.
class AvatarCustomizationState : public AvatarCustomizationDebugState {
public:
    AvatarCustomizationState();

    void Enter() override;
    void Exit() override;

    /// Runs on every load of the game save; nothing happens while the save number is the one noted at entry or of
    /// the app's own last write, nor once the user is leaving the screen.
    void BackWithoutSaving(Quorvel::LoadReturnCode code);

    std::int32_t SaveNumber() const { return m_SaveNumber; }

protected:
    void OnPrefabLoaded(const std::string& name) override;

private:
    std::int32_t m_SaveNumber = 0;
};

}  // namespace QBGame::ZR2024
