#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "avatar/customization/zr2025/ICustoTooltip.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/rects/RectTransformConvertible.h"
#include "game/rects/RectTransformPercentPosition.h"

namespace Quorvel {

struct Mastery;

/// Says why an item of the customisation screens cannot be worn: for a locked item the mastery level or career step
/// that unlocks it, with the mastery's progress; for an incompatible one the worn accessory types that exclude it.
/// The item buttons show it on selection and hide it again; while shown it follows its target. Main thread only.
class CustoTooltip : public RectTransformConvertible, public ICustoTooltip {
public:
    static constexpr const char* c_NoMasteryText = "[ERROR] No mastery associated and not story specific";

    static void Describe(Engine::TypeBuilder<CustoTooltip>& type);

    void Show(const std::string& message, Engine::Transform* target);
    void ShowLocked(std::int32_t id, Engine::Transform* target);
    /// Leaves the tooltip as it was for an empty list.
    void ShowIncompatible(const std::vector<std::int32_t>& ids, Engine::Transform* target);
    void Hide() override;

    // What the item buttons call.
    void ShowLocked(Engine::RectTransform* target, std::int32_t custoID) override;
    void ShowIncompatible(Engine::RectTransform* target,
                          const std::optional<std::vector<std::int32_t>>& incompatibilities) override;

    /// The unlock text of the item and the mastery that grants it, if one does.
    std::pair<std::string, std::shared_ptr<Mastery>> GetLockedInfo(std::int32_t id) const;
    /// The localised names of the accessory types of the ids that the catalogue knows, in the incompatibility term.
    std::string GetIncompatibleInfo(const std::vector<std::int32_t>& ids) const;

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::GameObject> incompatibleIcon;
    Engine::Ref<Engine::GameObject> masteryProgression;
    Engine::Ref<Engine::Image> masteryIcon;
    Engine::Ref<Engine::Image> progressBarFill;
    Engine::Ref<RectTransformPercentPosition> progressBarPercentPosition;

protected:
    void LateUpdate() override;

private:
    void FollowTarget();

    Engine::Ref<Engine::Transform> _target;
};

}  // namespace Quorvel
