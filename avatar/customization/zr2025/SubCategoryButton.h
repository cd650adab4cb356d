#pragma once

#include <functional>
#include <memory>

#include "avatar/customization/zr2025/CategoryVariables.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "game/pools/IPoolable.h"
#include "game/ui/ButtonDisplay.h"

namespace Quorvel {

/// A pooled entry of the sub-category list: the sub-category's name and icon, and a "new" badge while some asset of
/// its type is new. Selecting or clicking it makes its sub-category current; a click also runs the list's
/// validation handler. Main thread only.
class SubCategoryButton : public ButtonDisplay,
                          public IPoolable,
                          public Engine::ISelectHandler,
                          public Engine::IDeselectHandler {
public:
    using Handler = std::function<void(SubCategoryButton&)>;

    static void Describe(Engine::TypeBuilder<SubCategoryButton>& type);

    void Init(std::shared_ptr<SubCategory> subCategory, Engine::Transform* parent);
    /// Only when both the icon image and the sprite exist.
    void SetIcon(const Engine::Ref<Engine::Sprite>& sprite);
    void RefreshNew();
    bool HasNew() const;
    void SetPressed();
    void OnButtonClick();

    void OnCreate() override {}
    void OnGet() override {}
    void OnRelease() override {}
    void OnSelect(Engine::BaseEventData& event) override;
    void OnDeselect(Engine::BaseEventData& event) override;

    const std::shared_ptr<SubCategory>& GetSubCategory() const { return m_SubCategory; }

    Handler OnSelected;
    Handler OnDeselected;
    Handler OnValidate;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::GameObject> newIcon;
    Engine::Ref<SubCategoryOnChangeVariable> currentSubCategory;

private:
    std::shared_ptr<SubCategory> m_SubCategory;
};

}  // namespace Quorvel
