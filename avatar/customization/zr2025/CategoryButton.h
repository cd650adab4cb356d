#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "avatar/customization/zr2025/CategoryVariables.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "game/pools/IPoolable.h"
#include "game/ui/ButtonDisplay.h"

namespace Quorvel {

namespace DataAssets::Variables {
class ColorLerpLinker;
}  // namespace DataAssets::Variables

/// A pooled entry of the category list: the category's name, icon and colours, and a "new" badge while some asset
/// under it is new. Selecting it makes its category current; a click runs the list's validation handler. Main
/// thread only.
class CategoryButton : public ButtonDisplay,
                       public IPoolable,
                       public Engine::ISelectHandler,
                       public Engine::IDeselectHandler {
public:
    using Handler = std::function<void(CategoryButton&)>;

    static void Describe(Engine::TypeBuilder<CategoryButton>& type);

    void Init(std::shared_ptr<Category> category, Engine::Transform* parent,
              const std::vector<SubCategoriesTemplate>& subCategories);
    void SetGraphics(Engine::Color bright, Engine::Color dark, const Engine::Ref<Engine::Sprite>& icon);
    void RefreshNew();
    bool HasNew() const;
    void SetPressed();
    void OnButtonClick();

    void OnCreate() override {}
    void OnGet() override {}
    void OnRelease() override {}
    void OnSelect(Engine::BaseEventData& event) override;
    void OnDeselect(Engine::BaseEventData& event) override;

    const std::shared_ptr<Category>& GetCategory() const { return m_Category; }

    Handler OnSelected;
    Handler OnDeselected;
    Handler OnValidate;
    std::vector<Engine::Ref<DataAssets::Variables::ColorLerpLinker>> ColorsLerpLinkers;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::GameObject> newIcon;
    Engine::Ref<CategoryOnChangeVariable> currentCategory;

private:
    std::vector<SubCategoriesTemplate> _subCategories;
    std::shared_ptr<Category> m_Category;
};

}  // namespace Quorvel
