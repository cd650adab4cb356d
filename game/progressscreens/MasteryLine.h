#pragma once

#include <cstdint>

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/enums/GameEnums.h"
#include "game/seasons/StageType.h"
#include "game/songs/Theme.h"

namespace Quorvel {

/// Shows one 2025 mastery of a game mode or of a theme as a bar and an icon, whenever it is enabled. With a live
/// marker it also asks for the week's festival planning and shows the marker once the planning is announced, whatever
/// the planning says. Main thread only.
class MasteryLine : public Engine::Behaviour {
public:
    enum class ModeOrTheme : std::int32_t { MODE = 0, THEME = 1 };

    static void Describe(Engine::TypeBuilder<MasteryLine>& type);

    void RenderData();
    void OnPlanningRetriever();
    /// Does nothing.
    void TweenAnimatedLivePopup(Engine::Text* /*text*/, Engine::Image* /*dot*/, float /*speed*/) {}

    bool isSlider = true;
    /// Not read.
    bool displayLevelLabel = false;
    Engine::Ref<Engine::Slider> masteryProgressBar;
    Engine::Ref<Engine::Image> masteryProgressFillBar;
    Engine::Ref<Engine::Image> masteryIcon;
    ModeOrTheme modeOrTheme = ModeOrTheme::MODE;
    GameModes mode = GameModes::Classic;
    Theme theme = Theme::Love;
    /// Used with the festival mode.
    MultiplayerShared::StageType stage = MultiplayerShared::StageType::Local;
    Engine::Ref<Engine::GameObject> livePopup;
    /// Not written.
    Engine::Ref<Engine::Image> liveDot;
    Engine::Ref<Engine::Text> liveLabel;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quorvel
