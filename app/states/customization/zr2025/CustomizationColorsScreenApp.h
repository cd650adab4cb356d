#pragma once

#include <optional>

#include "avatar/customization/zr2025/CustomizationColorsScreen.h"
#include "engine/core/math/Color.h"

namespace Quorvel {

/// The app's colours page. It keeps the layout's placement of the rows (no moves, sorting orders or layout passes)
/// and, once the rows are built, clicks the palette entries that show the avatar's current colours, so that they
/// read as chosen. Main thread only.
class CustomizationColorsScreenApp : public CustomizationColorsScreen {
public:
    static void Describe(Engine::TypeBuilder<CustomizationColorsScreenApp>& type);

    void SetColorsPosition(bool front) override;
    void SetColorButtons() override;
    void PutInFront(bool front) override;
    void RebuildColorsLayout() override;

    /// Clicks the first colour button below `container`, in hierarchy order, that shows `colour`; none matches
    /// when no button shows it.
    static void SelectColor(Engine::GameObject* container, const Engine::Color& colour);
};

}  // namespace Quorvel
