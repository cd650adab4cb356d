#pragma once

#include <memory>

#include "avatar/customization/zr2024/SubCategory.h"
#include "engine/core/object/Event.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "game/pools/IPoolable.h"
#include "game/ui/ButtonDisplay.h"

namespace Quorvel {
class SelectableGraphicColor;
class TextAutoScroller;
}  // namespace Quorvel

namespace Quorvel::ZR2024 {

class AvatarRender;

/// A sub-category of the 2024 sub-categories screen, with a badge while it holds something new. Unlike the
/// category's, its badge shows a new accessory even while it is locked. Its border takes its selected colour while
/// it is selected. Main thread only.
class SubCategoryButton : public ButtonDisplay,
                          public IPoolable,
                          public Engine::ISelectHandler,
                          public Engine::IDeselectHandler {
public:
    using ButtonEvent = Engine::Event<SubCategoryButton*>;

    static void Describe(Engine::TypeBuilder<SubCategoryButton>& type);

    void Init(std::shared_ptr<SubCategory> subCategory, Engine::Transform* parent, const AvatarRender* render);
    void SetIcon(Engine::Sprite* sprite);
    void RefreshNew(const AvatarRender* render);
    bool HasNew(const AvatarRender& render) const;
    const std::shared_ptr<SubCategory>& GetSubCategory() const { return m_SubCategory; }

    void OnSelect(Engine::BaseEventData& event) override;
    void OnDeselect(Engine::BaseEventData& event) override;
    void OnClick();
    void OnCreate() override {}
    void OnGet() override {}
    void OnRelease() override {}

    ButtonEvent OnSelected;
    ButtonEvent OnDeselected;
    ButtonEvent OnValidate;

    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<SelectableGraphicColor> borderSelect;
    Engine::Ref<Engine::GameObject> newIcon;
    /// Started once the name is set, at the end of the frame, when the text has its size.
    Engine::Ref<TextAutoScroller> textAutoScroller;
    Engine::Ref<SubCategoryVariable> currentSubCategory;

private:
    std::shared_ptr<SubCategory> m_SubCategory;
};

}  // namespace Quorvel::ZR2024
