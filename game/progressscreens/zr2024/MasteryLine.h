#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "game/enums/GameEnums.h"
#include "game/songs/Genre.h"

namespace Quorvel::ZR2024 {

/// Shows one 2024 mastery of a game mode or of a genre as a bar and an icon, whenever it is enabled. A festival line
/// takes the mode's local or main mastery by the words in its name. An unknown mastery leaves the line as it is.
/// Main thread only.
class MasteryLine : public Engine::Behaviour {
public:
    enum class ModeOrGenre : std::int32_t { MODE = 0, GENRE = 1 };
    enum class Stage : std::int32_t { NONE = 0, LOCAL = 1, MAIN = 2 };

    static void Describe(Engine::TypeBuilder<MasteryLine>& type);

    void RenderData();

    bool isSlider = true;
    Engine::Ref<Engine::Slider> masteryProgressBar;
    Engine::Ref<Engine::Image> masteryProgressFillBar;
    Engine::Ref<Engine::Image> masteryIcon;
    ModeOrGenre modeOrGenre = ModeOrGenre::MODE;
    GameModes mode = GameModes::Classic;
    Genre genre = Genre::Pop;
    Stage stage = Stage::NONE;

protected:
    void OnEnable() override { RenderData(); }
};

}  // namespace Quorvel::ZR2024
