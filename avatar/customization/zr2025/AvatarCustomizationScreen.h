#pragma once

#include "avatar/customization/zr2025/AvatarCustomizationStates.h"
#include "game/screens/pages/SubScreenState.h"

namespace Quorvel {

/// The base of the customisation screen's six pages. Main thread only.
class AvatarCustomizationScreen : public SubScreenState<AvatarCustomizationState> {
public:
    static void Describe(Engine::TypeBuilder<AvatarCustomizationScreen>& type);

    /// A hook for pages that choose their first control again at every start; the base keeps the stored one.
    virtual void ResetFirstSelected() {}

protected:
    /// The button hints of an editing page: back, navigate, validate and turn the avatar, then random and save
    /// when the page offers them.
    void AddEditingHelpers(bool withRandomAndSave) const;
};

}  // namespace Quorvel
