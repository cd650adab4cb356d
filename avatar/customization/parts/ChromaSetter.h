#pragma once

#include "avatar/customization/parts/BaseColorSetter.h"

namespace Quorvel {

/// A chroma of the worn accessory: a pre-made colour variant that is an asset of its own, so it can be locked or
/// new. It shows the chroma's icon and commits the chroma. Main thread only.
class ChromaSetter : public BaseColorSetter {
public:
    static void Describe(Engine::TypeBuilder<ChromaSetter>& type);

    bool IsChroma() const override { return true; }
    void SetImage() override;
    bool GetEquippedState(const PlayerAvatarController* controller) const override;
    bool GetLockedState() const override;
    bool GetNewState() const override;
    std::int32_t GetCustoID() const override;
    void EquipColor() override;
    void ApplyColorToView() override;
    void ResetToModelColor() override {}
    void ResetNew() override;
};

}  // namespace Quorvel
