/*
 * Declares a behaviour that holds a category by shared ownership, so the object stays alive while
 * its name is shown, and writes to a text reference that may be unset.
 */
#pragma once

#include <memory>

#include "avatar/customization/zr2024/Category.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"

namespace Quorvel::ZR2024 {

/// Shows the name of a category. Main thread only.
class CategoryLabel : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<CategoryLabel>& type);

    void SetCategory(std::shared_ptr<Category> category);
    const std::shared_ptr<Category>& GetCategory() const { return m_Category; }

    Engine::Ref<Engine::Text> text;

private:
    std::shared_ptr<Category> m_Category;
};

}  // namespace Quorvel::ZR2024
