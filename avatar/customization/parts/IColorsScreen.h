#pragma once

namespace Quorvel {

class BaseColorSetter;

/// What a colours row asks of the screen that owns it: the worn and the selected button, a layout pass of the panel
/// and a refresh of the asset grid's badges. The colours screen implements it.
class IColorsScreen {
public:
    virtual ~IColorsScreen() = default;

    /// A colour button enables the secondary row, a chroma button disables it.
    virtual void SetEquippedSetter(BaseColorSetter* setter) = 0;
    virtual void SetSelectedSetter(BaseColorSetter* setter) = 0;
    virtual void UnsetSelectedSetter() = 0;
    virtual void RebuildColorsLayout() = 0;
    virtual void RefreshAssetsNew() = 0;
};

}  // namespace Quorvel
