#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/binding/links/LinkableString.h"
#include "game/pools/IPoolable.h"

namespace Quorvel {

struct Mastery;

namespace ZR2024 {
struct Mastery;
}

/// One group header of the titles pop-up: the name and icon of the mastery that grants the group's titles, or the
/// career's, with the title buttons below `titlesParent`. The pop-up takes headers from a pool and initialises them
/// afresh on every build. Main thread only.
class TitleSubCategory : public Engine::Behaviour, public IPoolable {
public:
    static void Describe(Engine::TypeBuilder<TitleSubCategory>& type);

    /// Without a mastery (a group id that names none) the header has an empty name and shows no icon or level.
    void InitMastery(const std::shared_ptr<Mastery>& mastery, Engine::Transform* parent);
    /// 2024: the mastery's name and first icon; 2024 headers show no level.
    void InitMastery(const std::shared_ptr<ZR2024::Mastery>& mastery, Engine::Transform* parent);
    void InitCareer(Engine::Ref<Engine::Sprite> careerIcon, Engine::Transform* parent);

    /// The header text; the component's `Name` stays its object's name.
    std::optional<std::string> GroupName() const { return name.Value(); }

    void OnCreate() override {}
    void OnGet() override {}
    void OnRelease() override {}

    Link::LinkableString name;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Transform> titlesParent;

private:
    void ShowIcon(Engine::Ref<Engine::Sprite> sprite);
    void ShowLevel(std::optional<int> level);
};

}  // namespace Quorvel
