#pragma once

#include <functional>
#include <optional>

#include "framework/object/QBBehaviour.h"

namespace QBGame::Gui {

/// Shows "Level" and the number of the current level in the text beside it when enabled, and again at every change
/// of the current level.
class LevelSetter : public ZADidaz::QBBehaviour {
public:
    /// The index of the current level row of an edition, none without one. The shell's level sheet sets it.
    using LevelIndexSource = std::function<std::optional<int>(Engine::Edition)>;
    static void SetCurrentLevelIndexSource(LevelIndexSource source);

    void ShowLevel();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace QBGame::Gui
