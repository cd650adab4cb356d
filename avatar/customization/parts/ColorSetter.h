#pragma once

#include "avatar/customization/parts/BaseColorSetter.h"
#include "engine/core/math/Color.h"

namespace Quorvel {

/// A palette colour of its row: it shows the colour and commits it as the accessory's free colour of the row's
/// sub-colour. Never locked or new. Main thread only.
class ColorSetter : public BaseColorSetter {
public:
    static void Describe(Engine::TypeBuilder<ColorSetter>& type);

    bool IsChroma() const override { return false; }
    void SetImage() override;
    bool GetEquippedState(const PlayerAvatarController* controller) const override;
    bool GetLockedState() const override { return false; }
    bool GetNewState() const override { return false; }
    std::int32_t GetCustoID() const override { return 0; }
    void EquipColor() override;
    void ApplyColorToView() override;
    void ResetToModelColor() override {}
    void ResetNew() override {}

    /// Entry `ColorIndex` of the row's palette; white when the palette has none.
    Engine::Color PaletteColor() const;

private:
    void Commit(bool applyToModel);
};

}  // namespace Quorvel
