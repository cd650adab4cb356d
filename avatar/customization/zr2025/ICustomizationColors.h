#pragma once

#include <memory>

namespace Quorvel {

class Accessory;

/// What the category, sub-category and asset pages ask of the colours page: where it sits, whether its rows show,
/// which accessory they colour, and rebuilding them. The colours page implements it.
class ICustomizationColors {
public:
    virtual ~ICustomizationColors() = default;

    /// In front of the grid (a single-asset sub-category) or behind it.
    virtual void SetColorsPosition(bool front) = 0;
    virtual void ShowColors(bool show) = 0;
    virtual void SetCurrentAccessory(std::shared_ptr<Accessory> accessory) = 0;
    virtual void SetColorButtons() = 0;
    virtual void PutInFront(bool front) = 0;
    virtual void RebuildContainersLayout() = 0;
    virtual void Clear() = 0;
    /// Whether the page builds its rows again when it starts.
    virtual void SetInitColorsOnPreStart(bool init) = 0;
};

}  // namespace Quorvel
