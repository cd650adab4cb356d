#pragma once

#include "engine/ui/layout/LayoutBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {
class Image;
}

namespace QBGame::UI::Utils {

/// Shrinks the fixed borders of the sliced image beside it while its rectangle is smaller than they are, and gives
/// them their full size back once it is large enough.
class ImageAdaptPixelsPerUnitMultiplier : public Engine::LayoutBehaviour, public Engine::ILayoutSelfController {
public:
    static void Describe(Engine::TypeBuilder<ImageAdaptPixelsPerUnitMultiplier>& type);

    void UpdatePixelsPerUnitMultiplier();

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;

private:
    Engine::Ref<Engine::Image> m_Image;
};

}  // namespace QBGame::UI::Utils
