#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Quorvel {

/// The tooltip that an item button shows beside itself for a locked or an incompatible asset. The tooltip component
/// implements it.
class ICustoTooltip {
public:
    virtual ~ICustoTooltip() = default;

    /// What unlocks the asset: its mastery, the level and the progress.
    virtual void ShowLocked(Engine::RectTransform* target, std::int32_t custoID) = 0;
    /// The worn assets that the item would replace.
    virtual void ShowIncompatible(Engine::RectTransform* target,
                                  const std::optional<std::vector<std::int32_t>>& incompatibilities) = 0;
    virtual void Hide() = 0;
};

}  // namespace Quorvel
