#pragma once

#include "game/binding/linkers/TermLinker.h"
#include "game/enums/GameEnums.h"

namespace Quorvel::DataAssets::Variables {

/// Shows a term beside the glyph of a gamepad button: the UI manager's text for `icon` (a sprite tag), three spaces
/// and the translation, or the other way round when `isOnRight` is set. Without a UI manager it shows the term
/// alone. An icon that the manager's table lacks throws std::out_of_range and pushes nothing. 2025 only; main thread
/// only.
class TermControllerLinker : public TermLinker {
public:
    static void Describe(Engine::TypeBuilder<TermControllerLinker>& type);

    void UpdateLinks() override;

    bool IsOnRight() const { return isOnRight; }
    void SetIsOnRight(bool onRight) { isOnRight = onRight; }
    ControllerIcon Icon() const { return icon; }
    void SetIcon(ControllerIcon glyph) { icon = glyph; }

private:
    bool isOnRight = false;
    ControllerIcon icon = ControllerIcon::Back;
};

}  // namespace Quorvel::DataAssets::Variables
