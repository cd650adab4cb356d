#pragma once

#include "framework/object/QBBehaviour.h"

namespace QBGame::UI::Utils {

enum class EUnsafeAreaSide { Top = 0, Left = 1, Right = 2, Bottom = 3 };

/// Covers one band of the screen outside the safe area, so that a background reaches under the notch. It expects a
/// parent that covers the safe area, and places itself once, when it starts.
class UnsafeAreaBorderUI : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<UnsafeAreaBorderUI>& type);

    void Place();

protected:
    void Start() override;

private:
    EUnsafeAreaSide m_UnsafeAreaSide = EUnsafeAreaSide::Top;
};

}  // namespace QBGame::UI::Utils
