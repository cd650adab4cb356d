#pragma once

#include <memory>
#include <vector>

#include "avatar/customization/zr2024/Category.h"
#include "engine/core/object/Event.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "game/binding/linkers/ColorLerpLinker.h"
#include "game/pools/IPoolable.h"
#include "game/ui/ButtonDisplay.h"

namespace Engine {
class Transform;
}

namespace Quorvel::ZR2024 {

class AvatarRender;

/// A category of the 2024 categories screen: its name, colours and icon, and a badge while it holds something new
/// that can be worn. Selecting it makes it the current category. Main thread only.
class CategoryButton : public ButtonDisplay,
                       public IPoolable,
                       public Engine::ISelectHandler,
                       public Engine::IDeselectHandler {
public:
    using ButtonEvent = Engine::Event<CategoryButton*>;

    static void Describe(Engine::TypeBuilder<CategoryButton>& type);

    void Init(std::shared_ptr<Category> category, Engine::Transform* parent, const AvatarRender* render);
    void SetGraphics(const Engine::Color& bright, const Engine::Color& dark, Engine::Sprite* icon);
    void RefreshNew(const AvatarRender* render);
    /// Something new and not locked in one of its accessory, animation or skin templates; blend shapes never count.
    bool HasNew(const AvatarRender& render) const;
    const std::shared_ptr<Category>& GetCategory() const { return m_Category; }

    void OnSelect(Engine::BaseEventData& event) override;
    void OnDeselect(Engine::BaseEventData& event) override;
    void OnClick();
    void OnCreate() override {}
    void OnGet() override {}
    void OnRelease() override {}

    ButtonEvent OnSelected;
    ButtonEvent OnDeselected;
    ButtonEvent OnValidate;

    std::vector<Engine::Ref<Quorvel::DataAssets::Variables::ColorLerpLinker>> ColorsLerpLinkers;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Image> ColoredShadow;
    Engine::Ref<Engine::GameObject> newIcon;
    Engine::Ref<CategoryVariable> currentCategory;

private:
    std::shared_ptr<Category> m_Category;
};

}  // namespace Quorvel::ZR2024
