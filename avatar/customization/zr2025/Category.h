#pragma once

#include <memory>
#include <string>
#include <vector>

#include "avatar/customization/zr2025/SubCategoriesTemplate.h"
#include "engine/core/math/Color.h"

namespace Quorvel {

/// One entry of the customisation screen's category list: its key (which names its terms and its button), the
/// groups of sub-categories it holds, and the look of its button. Content record, set with the screen's layout.
class Category {
public:
    static void Describe(Engine::TypeBuilder<Category>& type);

    /// Every entry of every group, both lists, including the types that the catalogue lacks.
    int GetSubCatCount() const;

    std::string Id;
    std::vector<SubCategoriesTemplate> subCategories;
    Engine::Ref<Engine::Sprite> IconButton;
    Engine::Color ColorBright;
    Engine::Color ColorDark;
    bool enabled = true;
};

}  // namespace Quorvel
