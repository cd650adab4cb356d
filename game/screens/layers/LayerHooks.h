#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Ref.h"
#include "game/enums/GameEnums.h"

namespace Engine {
class Object;
}

namespace Quorvel {

/// What the screen layers ask of the UI manager, the input layer and the avatar guides, which sit above them and
/// register here for their edition. A hook whose owner is gone, or that was never set, is skipped: a layer that
/// starts before the UI manager exists shows no canvas instead of failing. Main thread only.
class LayerHooks {
public:
    /// Shows (1) or hides (0) the shared UI canvas; a title replaces the shown one when present.
    using CanvasAlpha = std::function<void(float alpha, const std::optional<std::string>& title)>;
    using BlockInput = std::function<void(bool block, const std::string& reason)>;
    using AvatarGuides = std::function<void(bool enable)>;
    /// The input layer's answers: whether an input was pressed in this frame, and whether input is blocked now.
    using InputPressed = std::function<bool(InputId input)>;
    using InputBlocked = std::function<bool()>;

    static void SetCanvasAlpha(Engine::Edition edition, const Engine::Object* owner, CanvasAlpha hook);
    static void SetBlockInput(Engine::Edition edition, const Engine::Object* owner, BlockInput hook);
    static void SetAvatarGuides(Engine::Edition edition, const Engine::Object* owner, AvatarGuides hook);
    static void SetInputQueries(Engine::Edition edition, const Engine::Object* owner, InputPressed pressed,
                                InputBlocked blocked);

    /// Each returns false when no live hook took the call.
    static bool CallCanvasAlpha(Engine::Edition edition, float alpha, const std::optional<std::string>& title);
    static bool CallBlockInput(Engine::Edition edition, bool block, const std::string& reason);
    static bool CallAvatarGuides(Engine::Edition edition, bool enable);
    /// False without a live input layer: nothing is pressed and nothing is blocked.
    static bool IsPressed(Engine::Edition edition, InputId input);
    static bool IsInputBlocked(Engine::Edition edition);
};

}  // namespace Quorvel
